/*
 * Settles which turn is shown, then lists the turns to step through, oldest first: the kept ones,
 * the --since turn if there is one, and the shown turn last. The kept turns come first in
 * steps->turns, so their indexes there match those in `numbers`, which the loaders use. Each
 * failure is reported on `err` and returned as an exit code with no turn. The loaders share
 * ownership of the opened history, which keeps it open after the start-up returns.
 */
#include "shell/history_start.hpp"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/error_report.hpp"
#include "data/result_loader.hpp"
#include "history/history_reading.hpp"
#include "history/sqlite_statement.hpp"
#include "shell/turn_steps.hpp"

namespace quellmar {
namespace {

std::string keptName(const OpenedHistory& history, int turn) {
  return "turn " + std::to_string(turn) + " in " + history.name;
}

// A kept turn's file decoded as the turn file would be, the error naming the turn
// and the database.
LoadStatus loadKeptTurn(const OpenedHistory& history, int player, int turn, ResultData& into) {
  std::vector<std::uint8_t> bytes;
  if (std::string error = readKeptTurnFile(history, player, turn, bytes); !error.empty())
    return LoadError{LoadFailure::readFailed, keptName(history, turn), std::move(error), 0};
  // No error and no bytes means that the turn is listed but its file was not stored.
  if (bytes.empty())
    return LoadError{LoadFailure::readFailed, keptName(history, turn), "its file is not kept", 0};
  return decodeResultFile(bytes, keptName(history, turn), into);
}

// Only some sections of a kept turn, read piece by piece from the stored file.
LoadStatus loadKeptSections(const OpenedHistory& history, int player, int turn, SectionSet wanted,
                            ResultData& into) {
  KeptTurnPieces file;
  if (std::string error = file.open(history, player, turn); !error.empty())
    return LoadError{LoadFailure::readFailed, keptName(history, turn), std::move(error), 0};
  if (!file.kept())
    return LoadError{LoadFailure::readFailed, keptName(history, turn), "its file is not kept", 0};
  return loadResultSections(
      file.size(),
      [&file](std::size_t offset, std::span<std::uint8_t> piece) {
        // `file` is captured by reference, so it has to live until loadResultSections returns.
        return file.read(offset, piece);
      },
      keptName(history, turn), wanted, into);
}

std::string playerList(const std::set<int>& players) {
  std::string list;
  for (const int player : players) {
    // The set is sorted, so *rbegin() is the last player written: 1, 4 and 7 give "1, 4 and 7".
    if (!list.empty()) list += player == *players.rbegin() ? " and " : ", ";
    list += std::to_string(player);
  }
  return list;
}

StartupOutcome fail(std::ostream& err, const std::string& message) {
  fatalError(err, message);
  return {1, nullptr};
}

}  // namespace

StartupOutcome startWithHistory(const ViewerCommandLine& line, std::ostream& err) {
  auto history =
      std::make_shared<OpenedHistory>(openHistory(line.historyFileName, HistoryAccess::read));
  if (!history->error.empty()) return fail(err, history->error);
  StartupOutcome outcome;
  int player = 0;
  const StartupSettings& settings = line.turn.settings;
  TurnLoad load;
  if (!settings.rstFileName.empty()) {
    load = loadTurn(settings);
    if (load.error) return {reportLoadError(err, *load.error), nullptr};
    // Without a turn file `player` stays 0, which below means that the database has to settle it.
    player = load.turn->result.turnInfo.player;
  }
  const ReadTogether reading(*history);
  // With a turn file only its player's turns are read (or the others' names).
  std::vector<KeptTurn> kept;
  if (std::string error = readKeptTurns(*history, kept, player); !error.empty())
    return fail(err, error);
  // From here on only kept files are read, each once into its own buffer: SQLite's
  // page cache need not keep them (the list of turns above wanted its index pages).
  try {
    // A negative cache_size counts KiB, so this allows about 64 KiB of pages.
    Statement(history->db.get(), "PRAGMA cache_size = -64").run();
  } catch (const SqliteError& error) {
    return fail(err, history->name + ": " + error.what());
  }
  std::set<int> players;
  for (const KeptTurn& turn : kept) players.insert(turn.player);

  if (player != 0) {
    // A database without turns passes: the turn file is then shown with no kept turns before it.
    if (!players.empty() && !players.contains(player))
      return fail(err, printableName(settings.rstFileName) + " is player " +
                           std::to_string(player) + "'s turn, " + history->name + " holds player " +
                           playerList(players) + "'s");
    outcome.turn = std::move(load.turn);
  } else {
    if (players.size() > 1)
      return fail(err, history->name + " holds the turns of players " + playerList(players) +
                           ": name the turn file to show");
    // Searching from the back finds the newest turn because `kept` is taken to run from old to
    // new; the front() and back() calls below rely on that too. With files for turns 8 and 9 but
    // none for 10, turn 9 is shown.
    const auto whole = std::find_if(kept.rbegin(), kept.rend(),
                                    [](const KeptTurn& turn) { return turn.fileKept; });
    if (whole == kept.rend()) return fail(err, history->name + ": no turn is kept whole");
    player = whole->player;
    auto turn = std::make_unique<LoadedTurn>();
    turn->settings = settings;
    // There is no file, so this name takes its place in messages such as the --since one below.
    turn->settings.rstFileName = keptName(*history, whole->turn);
    if (LoadStatus error = loadReferenceFiles(turn->settings, turn->reference))
      return {reportLoadError(err, *error), nullptr};
    if (LoadStatus error = loadKeptTurn(*history, player, whole->turn, turn->result))
      return {reportLoadError(err, *error), nullptr};
    outcome.turn = std::move(turn);
  }
  const ResultData& shown = outcome.turn->result;

  // An older turn named with --since wins: the kept turns after it are left out, so
  // that the shown turn is compared with it.
  std::unique_ptr<ResultData> since;
  if (!line.sinceFileName.empty()) {
    since = std::make_unique<ResultData>();
    if (LoadStatus error = loadResultFile(line.sinceFileName, *since))
      return {reportLoadError(err, *error), nullptr};
    if (since->turnInfo.player != player)
      return fail(err, printableName(line.sinceFileName) + " is player " +
                           std::to_string(since->turnInfo.player) + "'s turn, " +
                           printableName(outcome.turn->settings.rstFileName) + " is player " +
                           std::to_string(player) + "'s");
  }
  // The first turn number left out. With turn 30 shown and 20 given by --since, kept turns up to
  // 19 are listed, then 20, then 30.
  const int before = since ? since->turnInfo.turn : shown.turnInfo.turn;

  auto steps = std::make_unique<TurnSteps>();
  std::vector<int> numbers;
  std::vector<int> withoutFiles;
  for (const KeptTurn& turn : kept) {
    // This also drops the database's own copy of the shown turn, which would otherwise be listed
    // twice.
    if (turn.player != player || turn.turn >= before) continue;
    if (!turn.fileKept) {
      withoutFiles.push_back(turn.turn);
      continue;
    }
    // Both lists must grow together, or a loader would fetch the wrong turn for an index.
    steps->turns.push_back({static_cast<std::uint16_t>(turn.turn), nullptr, nullptr, false});
    numbers.push_back(turn.turn);
  }
  // Explains why stepping back ends where it does, so only turns older than the first one listed
  // count. With turns 3 to 5 lacking files and 6 and 7 whole, the text begins "turn 3 to 5 in".
  if (!withoutFiles.empty() && (numbers.empty() || withoutFiles.front() < numbers.front())) {
    steps->beforeFirst = "turn " + std::to_string(withoutFiles.front());
    if (withoutFiles.size() > 1) steps->beforeFirst += " to " + std::to_string(withoutFiles.back());
    steps->beforeFirst += " in " + history->name + ": kept without the turn's file";
  }
  if (since) {
    StepTurn& older = steps->turns.emplace_back();
    // The number is read before the move, which leaves `since` null.
    older.number = since->turnInfo.turn;
    older.owned = std::move(since);
    older.result = older.owned.get();
    older.given = true;
  }
  StepTurn& last = steps->turns.emplace_back();
  last.number = shown.turnInfo.turn;
  // Not owned here: the result belongs to outcome.turn, so the steps must not be used after that
  // turn is gone.
  last.result = &shown;
  last.given = true;
  steps->load = [history, player, numbers](std::size_t index, ResultData& into) -> LoadStatus {
    // The --since and shown turns have indexes past the end of `numbers`; they already have their
    // results.
    if (index >= numbers.size())
      return LoadError{LoadFailure::readFailed, history->name, "no such turn", 0};
    return loadKeptTurn(*history, player, numbers[index], into);
  };
  steps->loadSections = [history, player, numbers](std::size_t index, SectionSet wanted,
                                                   ResultData& into) -> LoadStatus {
    if (index >= numbers.size())
      return LoadError{LoadFailure::readFailed, history->name, "no such turn", 0};
    return loadKeptSections(*history, player, numbers[index], wanted, into);
  };
  steps->readTogether = [history]() -> std::shared_ptr<void> {
    return std::make_shared<ReadTogether>(*history);
  };
  // The turn the shown one is compared with, reported here as a turn file would be.
  if (!numbers.empty() && steps->turns.size() == numbers.size() + 1) {
    StepTurn& previous = steps->turns[numbers.size() - 1];
    auto loaded = std::make_unique<ResultData>();
    if (LoadStatus error = loadKeptTurn(*history, player, numbers.back(), *loaded))
      return {reportLoadError(err, *error), nullptr};
    previous.owned = std::move(loaded);
    previous.result = previous.owned.get();
  }
  // Browsing starts on the last entry, the shown turn.
  showTurn(*steps, steps->turns.size() - 1);
  outcome.steps = std::move(steps);
  return outcome;
}

}  // namespace quellmar
