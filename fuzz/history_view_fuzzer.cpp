// The viewer on a hostile history database: the fuzzed bytes become the reference
// files and the turn file as for the whole program, and of the bytes after them
// the first make an older turn of the turn with byte patches (turn_patches.hpp),
// the rest being the terminal's size and the keys as for the sizes target. A fresh
// database keeps three turns whole, oldest first: two with the patched bytes (see
// keepOlderTurns), then the fuzzed turn. The program's own start-up opens it as
// `--history GAME.db` does (with the flags' star chart bit; without it, with the
// turn file and "ignore"), and the turn it shows is browsed with the steps it set
// up, so <, >, H, Enter in H and G read the kept turns. Start-up may refuse only
// with an "Error: " line, and only when the patched bytes do not load; every pass
// is checked as for the sizes target.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/result_loader.hpp"
#include "export/history_database.hpp"
#include "shell/startup.hpp"
#include "support/load_input.hpp"
#include "support/output_checks.hpp"
#include "support/program_browse.hpp"
#include "support/scratch_directory.hpp"
#include "support/turn_patches.hpp"

namespace {

using namespace quellmar;

constexpr const char* target = "history_view";

void keep(const std::string& database, const ResultData& result, const LoadedTurn& turn,
          fuzzing::Bytes file) {
  const HistoryImport added =
      addTurnToHistory(database, result, turn.reference, turn.settings, file);
  if (!added.error.empty()) fuzzing::fail(target, ("an import refused: " + added.error).c_str(), 0);
}

// The turns before the fuzzed one, each kept with the patched bytes: the patched
// turn as it decodes when it is the same player's earlier turn, else the fuzzed
// turn's records under the number before its own; and, under the number before
// that, the same again, so that < has a turn to load and H and G one to read in
// pieces. True when the bytes load as a turn.
bool keepOlderTurns(const std::string& database, const LoadedTurn& turn, fuzzing::Bytes file) {
  static const auto empty = std::make_unique<ResultData>();
  static const auto older = std::make_unique<ResultData>();
  *older = *empty;
  const bool loads = !decodeResultFile(file, "older.rst", *older);
  const TurnInfo& info = turn.result.turnInfo;
  if (!loads || older->turnInfo.player != info.player || older->turnInfo.turn >= info.turn) {
    if (info.turn == 0) return loads;
    *older = turn.result;
    older->turnInfo.turn = static_cast<std::uint16_t>(info.turn - 1);
  }
  const std::uint16_t number = older->turnInfo.turn;
  if (number > 0) {
    older->turnInfo.turn = static_cast<std::uint16_t>(number - 1);
    keep(database, *older, turn, file);
    older->turnInfo.turn = number;
  }
  keep(database, *older, turn, file);
  return loads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  const auto parts = fuzzing::splitPatchedKeys(input.keys);
  if (!parts) return 0;
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;

  const std::string database = fuzzing::freshDatabase("history.db");
  const bool olderLoads =
      keepOlderTurns(database, *turn, fuzzing::patchedTurn(input.resultFile, parts->patches));
  keep(database, turn->result, *turn, input.resultFile);
  fuzzing::writeReferenceFiles(input);
  fuzzing::writeScratchFile(turn->settings.rstFileName, input.resultFile);
  std::vector<std::string> arguments = {"--history", database};
  if ((input.flags & fuzzing::useStarChartFlag) == 0)
    arguments.insert(arguments.end(), {turn->settings.rstFileName, "ignore"});

  std::ostringstream out;
  std::ostringstream err;
  StartupOutcome outcome;
  fuzzing::inScratchDirectory([&] { outcome = runStartup(arguments, out, err); });
  if (!outcome.turn) {
    if (olderLoads) fuzzing::fail(target, ("start-up refused: " + err.str()).c_str(), 0);
    if (outcome.exitCode == 0 || !err.str().starts_with("Error: "))
      fuzzing::fail(target, "start-up ended without an error", 0);
    fuzzing::checkText(target, err.str(), false);
    return 0;
  }
  // As for the sizes target: few keys, since a pass may check 130,050 cells.
  constexpr std::size_t keyLimit = 64;
  auto terminal = fuzzing::sizedTerminalFrom(parts->sizeAndKeys, keyLimit,
                                             (input.flags & fuzzing::keysWaitingFlag) != 0);
  fuzzing::browseAsProgram(*outcome.turn, outcome.steps.get(), *terminal, target);
  return 0;
}
