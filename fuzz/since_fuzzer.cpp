// Browsing with --since on a hostile pair of turns: the fuzzed bytes become the
// reference files and the new turn as for the whole program, and the old turn is
// the new one with byte patches. Of the bytes after the files, the first is the
// number of patches, each four bytes (a 24-bit little-endian offset into the turn,
// taken modulo its size, and the byte written there); then the terminal's size and
// the keys as for the sizes target. An old turn the program would refuse (one that
// does not load, or another player's) ends the input. The browse loop runs with the
// changes set, so every page marks what differs; every pass must hand the terminal
// the page model or a grid of its size, its cursor on it, and no control character
// nor bell.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/result_loader.hpp"
#include "rules/turn_changes.hpp"
#include "screen/text_screen.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/load_input.hpp"
#include "support/sized_terminal.hpp"

namespace {

using namespace quellmar;

constexpr std::size_t patchBytes = 4;

// The new turn's bytes with the patches written into them.
const std::vector<std::uint8_t>& patchedTurn(fuzzing::Bytes turn, fuzzing::Bytes patches) {
  static std::vector<std::uint8_t> bytes;
  bytes.assign(turn.begin(), turn.end());
  if (bytes.empty()) return bytes;
  for (std::size_t at = 0; at + patchBytes <= patches.size(); at += patchBytes) {
    const std::size_t offset = static_cast<std::size_t>(patches[at]) |
                               static_cast<std::size_t>(patches[at + 1]) << 8 |
                               static_cast<std::size_t>(patches[at + 2]) << 16;
    bytes[offset % bytes.size()] = patches[at + 3];
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  if (input.keys.empty()) return 0;
  const std::size_t patchLength = std::size_t{input.keys[0]} * patchBytes;
  if (input.keys.size() < 1 + patchLength + 3) return 0;
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;

  static const auto empty = std::make_unique<ResultData>();
  static const auto oldTurn = std::make_unique<ResultData>();
  *oldTurn = *empty;
  if (decodeResultFile(patchedTurn(input.resultFile, input.keys.subspan(1, patchLength)), "old.rst",
                       *oldTurn))
    return 0;
  if (oldTurn->turnInfo.player != turn->result.turnInfo.player) return 0;
  const TurnChanges changes = matchTurns(*oldTurn, turn->result);

  // As for the sizes target: few keys, since a pass may check 130,050 cells.
  constexpr std::size_t keyLimit = 64;
  const fuzzing::Bytes sizeAndKeys = input.keys.subspan(1 + patchLength);
  const fuzzing::Bytes keys = sizeAndKeys.subspan(3);
  fuzzing::SizedTerminal terminal{.keys = keys.first(std::min(keys.size(), keyLimit)),
                                  .size = fuzzing::terminalSizeFrom(sizeAndKeys.data()),
                                  .keysWaiting = (input.flags & fuzzing::keysWaitingFlag) != 0};

  auto screen = std::make_unique<TextScreen>(browseScreen());
  const ViewContext view{turn->result, turn->reference, turn->settings, *screen, &changes};
  drawSummaryFrame(view);
  runBrowseLoop(view, fuzzing::sizedKeyboard(terminal), fuzzing::checkedDisplay(terminal, "since"));
  return 0;
}
