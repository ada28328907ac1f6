// Browsing with --since on a hostile pair of turns: the fuzzed bytes become the
// reference files and the new turn as for the whole program, and the old turn is
// the new one with byte patches (turn_patches.hpp); then the terminal's size and
// the keys as for the sizes target. An old turn the program would refuse (one that
// does not load, or another player's) ends the input. The two turns are set up as
// the program sets them up for --since, so every page marks what differs, < and >
// step between them, and H and G show both. Every pass must hand the terminal the
// page model or a grid of its size, its cursor on it, and no control character
// nor bell.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/result_loader.hpp"
#include "shell/turn_steps.hpp"
#include "support/load_input.hpp"
#include "support/program_browse.hpp"
#include "support/turn_patches.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quellmar;
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  const auto parts = fuzzing::splitPatchedKeys(input.keys);
  if (!parts) return 0;
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;

  auto oldTurn = std::make_unique<ResultData>();
  if (decodeResultFile(fuzzing::patchedTurn(input.resultFile, parts->patches), "old.rst", *oldTurn))
    return 0;
  if (oldTurn->turnInfo.player != turn->result.turnInfo.player) return 0;

  // As for the sizes target: few keys, since a pass may check 130,050 cells.
  constexpr std::size_t keyLimit = 64;
  auto terminal = fuzzing::sizedTerminalFrom(parts->sizeAndKeys, keyLimit,
                                             (input.flags & fuzzing::keysWaitingFlag) != 0);
  TurnSteps steps = sinceSteps(std::move(oldTurn), turn->result);
  fuzzing::browseAsProgram(*turn, &steps, *terminal, "since");
  return 0;
}
