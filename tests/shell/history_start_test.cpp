// --history at start-up on hand-made databases: the turn shown and the kept turns
// before it, with a turn file and without; an explicit --since; a database of the
// previous layout; each bad input an "Error: " line naming the file, exit 1 (100 for
// a kept file that fails to load); the database left as it was, nothing beside it.
#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/history_database.hpp"
#include "shell/program_pages.hpp"
#include "shell/record_history.hpp"
#include "shell/score_race_page.hpp"
#include "shell/startup.hpp"
#include "support/game_directory.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

namespace fs = std::filesystem;

void runSql(const fs::path& database, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// The demo's turns 37 to 41 as turn1.rst to turn5.rst, and the databases.
struct HistoryGame {
  testing::GameDirectory game;
  std::vector<std::unique_ptr<ResultData>> turns;

  HistoryGame() {
    game.writeDemo("turn1.rst");
    turns.push_back(std::make_unique<ResultData>(*game.demo.result));
    turns.push_back(builder::makeNextDemoTurn(*turns.back()));
    while (turns.size() < 5) turns.push_back(builder::makeFollowingDemoTurn(*turns.back()));
    for (std::size_t n = 0; n < turns.size(); ++n)
      game.write("turn" + std::to_string(n + 1) + ".rst", builder::buildResultFile(*turns[n]));
    ResultData other = *turns[0];
    other.turnInfo.player = 3;
    game.write("player3.rst", builder::buildResultFile(other));

    add("game.db", 0, 4);  // turns 37 to 40
    add("two.db", 0, 2);
    addResult("two.db", other);
    addResult("other.db", other);
    add("old.db", 0, 3);  // made by a program of the previous layout: no files
    runSql("old.db", "DROP TABLE turnFiles; PRAGMA user_version = 1; PRAGMA application_id = 0");
    add("damaged.db", 0, 4);
    runSql("damaged.db", "UPDATE turnFiles SET bytes = substr(bytes, 1, 300) WHERE turn = 40");
    add("newer.db", 0, 1);
    runSql("newer.db", "PRAGMA user_version = 3");
    std::ofstream("notes.db") << "not a database\n";
    runSql("empty.db", "CREATE TABLE notes (text TEXT)");
  }

  void addResult(const std::string& database, const ResultData& result) {
    const auto bytes = builder::buildResultFile(result);
    EXPECT_EQ(addTurnToHistory(database, result, *game.demo.reference, {}, bytes).error, "");
  }
  void add(const std::string& database, std::size_t from, std::size_t to) {
    for (std::size_t n = from; n < to; ++n) addResult(database, *turns[n]);
  }
};

struct HistoryCase {
  std::vector<std::string> arguments;
  std::string err;  // a prefix of the report; empty: none
  int exitCode;
  std::vector<int> steps;  // the turns to step through, the shown one last
  std::string note = {};   // what < says on the first of them
};

class HistoryStart : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryStart, ShowsATurnWithTheKeptTurnsBeforeItOrReports) {
  HistoryGame history;
  std::ostringstream out, err;
  const StartupOutcome outcome = runStartup(GetParam().arguments, out, err);
  const std::string report = err.str();
  EXPECT_EQ(report.rfind(GetParam().err, 0), 0u) << report;
  EXPECT_EQ(report.empty(), GetParam().err.empty()) << report;
  EXPECT_LE(std::count(report.begin(), report.end(), '\n'), 1);
  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  if (GetParam().exitCode != 0) return;
  ASSERT_TRUE(outcome.turn && outcome.steps);
  std::vector<int> steps;
  for (const StepTurn& turn : outcome.steps->turns) steps.push_back(turn.number);
  EXPECT_EQ(steps, GetParam().steps);
  EXPECT_EQ(outcome.steps->shown, steps.size() - 1);
  EXPECT_EQ(outcome.steps->beforeFirst, GetParam().note);
  EXPECT_EQ(outcome.turn->result.turnInfo.turn, steps.back());
  // The marks compare with the kept turn before the shown one.
  if (steps.size() > 1) {
    ASSERT_NE(outcome.steps->changes.oldTurn, nullptr);
    EXPECT_EQ(outcome.steps->changes.oldTurn->turnInfo.turn, steps[steps.size() - 2]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HistoryStart,
    ::testing::Values(
        HistoryCase{{"--history", "game.db", "turn5.rst"}, "", 0, {37, 38, 39, 40, 41}},
        HistoryCase{{"--history=game.db", "turn5.rst", "ignore"}, "", 0, {37, 38, 39, 40, 41}},
        // Only the turns before the file's.
        HistoryCase{{"--history", "game.db", "turn3.rst"}, "", 0, {37, 38, 39}},
        // Without a turn file: the newest turn kept whole.
        HistoryCase{{"--history", "game.db"}, "", 0, {37, 38, 39, 40}},
        // An explicit --since wins: the kept turns after it are left out.
        HistoryCase{
            {"--history", "game.db", "--since", "turn2.rst", "turn5.rst"}, "", 0, {37, 38, 41}},
        HistoryCase{{"--since=turn2.rst", "--history=game.db", "turn5.rst"}, "", 0, {37, 38, 41}},
        // The previous layout keeps no files: only the turn file is shown.
        HistoryCase{{"--history", "old.db", "turn5.rst"},
                    "",
                    0,
                    {41},
                    "turn 37 to 39 in old.db: kept without the turn's file"},
        HistoryCase{{"--history", "old.db"}, "Error: old.db: no turn is kept whole\n", 1, {}},
        // Several players: fine with a turn file of one of them, else named.
        HistoryCase{{"--history", "two.db", "turn5.rst"}, "", 0, {37, 38, 41}},
        HistoryCase{{"--history", "two.db"},
                    "Error: two.db holds the turns of players 3 and 4: name the turn file to "
                    "show\n",
                    1,
                    {}},
        HistoryCase{{"--history", "other.db", "turn5.rst"},
                    "Error: turn5.rst is player 4's turn, other.db holds player 3's\n",
                    1,
                    {}},
        HistoryCase{{"--history", "game.db", "--since", "player3.rst", "turn5.rst"},
                    "Error: player3.rst is player 3's turn, turn5.rst is player 4's\n",
                    1,
                    {}},
        HistoryCase{{"--history", "newer.db", "turn5.rst"}, "Error: newer.db: ", 1, {}},
        HistoryCase{{"--history", "notes.db", "turn5.rst"}, "Error: notes.db: ", 1, {}},
        HistoryCase{{"--history", "empty.db", "turn5.rst"},
                    "Error: empty.db: not a Quellmar history database\n",
                    1,
                    {}},
        HistoryCase{{"--history", "missing.db", "turn5.rst"}, "Error: missing.db: ", 1, {}},
        // The kept file before the shown turn fails to load, named with its database.
        HistoryCase{
            {"--history", "damaged.db", "turn5.rst"}, "Error: turn 40 in damaged.db: ", 100, {}},
        HistoryCase{{"--history"}, "Error: missing parameter\n", 1, {}},
        HistoryCase{{"--history="}, "Error: missing parameter\n", 1, {}},
        HistoryCase{
            {"--history", "game.db", "--history", "two.db"}, "Error: too many parameters\n", 1, {}},
        HistoryCase{{"--history", "game.db", "--since", "turn2.rst"},
                    "Error: missing parameter\n",
                    1,
                    {}}));

// Opening leaves the database as it was, byte for byte and in its times, and
// makes no file beside it.
TEST(HistoryStartFile, OpenedReadOnlyAndLeftAsItWas) {
  HistoryGame history;
  const auto contents = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto listing = [] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  struct stat before {};
  ASSERT_EQ(::stat("game.db", &before), 0);
  const std::string bytes = contents("game.db");
  const auto files = listing();
  {
    std::ostringstream out, err;
    const StartupOutcome outcome = runStartup({"--history", "game.db", "turn5.rst"}, out, err);
    ASSERT_EQ(outcome.exitCode, 0) << err.str();
    std::string failure;
    std::unique_ptr<ResultData> scratch;
    ASSERT_NE(peekTurn(*outcome.steps, 0, scratch, failure), nullptr) << failure;
    EXPECT_EQ(listing(), files);  // while it is held open too
  }
  struct stat after {};
  ASSERT_EQ(::stat("game.db", &after), 0);
  EXPECT_EQ(contents("game.db"), bytes);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(listing(), files);
}

// The start-up's reads are one read of the file, ended before browsing: while the
// viewer is open an import may take the file for itself at once.
TEST(HistoryStartFile, NoLockIsHeldOnceStarted) {
  HistoryGame history;
  for (const char* turnFile : {"turn5.rst", ""}) {
    std::vector<std::string> arguments{"--history", "game.db"};
    if (*turnFile != '\0') arguments.emplace_back(turnFile);
    std::ostringstream out, err;
    const StartupOutcome outcome = runStartup(arguments, out, err);
    ASSERT_EQ(outcome.exitCode, 0) << err.str();
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open("game.db", &writer), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(writer) << " (" << turnFile << ")";
    sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
  }
}

// H, G and a step back read kept files while browsing: once each has its turns,
// nothing holds the file, so that an import may take it at once.
TEST(HistoryStartFile, NoLockIsHeldAfterHGOrAStepReadKeptTurns) {
  HistoryGame history;
  std::ostringstream out, err;
  const StartupOutcome outcome = runStartup({"--history", "game.db", "turn5.rst"}, out, err);
  ASSERT_EQ(outcome.exitCode, 0) << err.str();
  TurnSteps& steps = *outcome.steps;
  TextScreen screen;
  const ViewContext base{outcome.turn->result, outcome.turn->reference, outcome.turn->settings,
                         screen};
  const auto expectUnlocked = [](const char* after) {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open("game.db", &writer), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(writer) << " after " << after;
    sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
  };
  for (int round = 0; round < 2; ++round) {  // the second time on statements kept from the first
    const RecordHistory planet =
        recordHistory(shownView(base, &steps), &steps, section::planets, 1);
    EXPECT_EQ(planet.rows.size(), 5u);
    EXPECT_EQ(planet.failure, "");
    expectUnlocked("H");

    BrowsePages pages;
    pages.steps = &steps;
    BrowseState state;
    pages.scoreRace.open(shownView(base, &steps), state, pages);
    EXPECT_EQ(pages.scoreRaceState.turns.size(), 5u);
    expectUnlocked("G");

    ASSERT_TRUE(showTurn(steps, round == 0 ? 0 : steps.turns.size() - 1)) << steps.failure;
    expectUnlocked("a step");
  }
}

// What H and G read of each kept turn, only some of its sections from the stored
// file, are the same records as the whole turn's; a stored file cut short is
// reported as its whole load is, naming the turn and the database.
TEST(HistoryStartFile, PartsOfKeptTurnsAreTheirWholeLoadsAndACutOneIsReported) {
  HistoryGame history;
  fs::copy_file("game.db", "cut.db");
  runSql("cut.db", "UPDATE turnFiles SET bytes = substr(bytes, 1, 3000) WHERE turn = 38");
  for (const char* database : {"game.db", "cut.db"}) {
    std::ostringstream out, err;
    const StartupOutcome outcome = runStartup({"--history", database, "turn5.rst"}, out, err);
    ASSERT_EQ(outcome.exitCode, 0) << err.str();
    TurnSteps& steps = *outcome.steps;
    ASSERT_TRUE(steps.loadSections);
    const bool cut = std::string(database) == "cut.db";
    for (std::size_t index = 0; index + 1 < steps.turns.size(); ++index) {
      auto whole = std::make_unique<ResultData>();
      const LoadStatus wholeStatus = steps.load(index, *whole);
      for (const std::size_t entry : {table_entry::ships, table_entry::planets,
                                      table_entry::starbases, table_entry::targets}) {
        auto part = std::make_unique<ResultData>();
        const LoadStatus status = steps.loadSections(
            index, static_cast<SectionSet>(sectionBit(entry) | sectionBit(table_entry::turnInfo)),
            *part);
        if (cut && steps.turns[index].number == 38) {
          ASSERT_TRUE(status && wholeStatus);
          const std::string text = loadErrorText(*status);
          EXPECT_EQ(text.rfind("turn 38 in cut.db: ", 0), 0u) << text;
          continue;
        }
        ASSERT_FALSE(status) << loadErrorText(*status);
        ASSERT_FALSE(wholeStatus);
        EXPECT_EQ(part->turnInfo.turn, whole->turnInfo.turn);
        EXPECT_EQ(std::memcmp(&part->turnInfo, &whole->turnInfo, sizeof whole->turnInfo), 0);
        const auto same = [](const auto& a, const auto& b, std::size_t count) {
          return std::memcmp(a.data(), b.data(), count * sizeof(a[0])) == 0;
        };
        EXPECT_TRUE(entry != table_entry::ships ||
                    (part->shipCount == whole->shipCount &&
                     same(part->shipRecords, whole->shipRecords, whole->shipCount)));
        EXPECT_TRUE(entry != table_entry::planets ||
                    (part->planetCount == whole->planetCount &&
                     same(part->planetRecords, whole->planetRecords, whole->planetCount)));
        EXPECT_TRUE(entry != table_entry::starbases ||
                    (part->starbaseCount == whole->starbaseCount &&
                     same(part->starbaseRecords, whole->starbaseRecords, whole->starbaseCount)));
        EXPECT_TRUE(entry != table_entry::targets ||
                    (part->targetCount == whole->targetCount &&
                     same(part->targetRecords, whole->targetRecords, whole->targetCount)));
      }
    }
    // H on a planet: every kept turn a row, the cut one without its values and named.
    TextScreen screen;
    const ViewContext view{outcome.turn->result, outcome.turn->reference, outcome.turn->settings,
                           screen};
    const RecordHistory planet =
        recordHistory(shownView(view, &steps), &steps, section::planets, 1);
    EXPECT_EQ(planet.rows.size(), 5u);
    if (cut) {
      EXPECT_NE(planet.failure.find("turn 38 in cut.db"), std::string::npos) << planet.failure;
    } else {
      EXPECT_EQ(planet.failure, "");
      for (const RecordHistoryRow& row : planet.rows) EXPECT_FALSE(row.cells.empty()) << row.turn;
    }
  }
}

// A database an import holds is waited for briefly, then named in the report.
TEST(HistoryStartFile, ADatabaseHeldByAnImportIsWaitedForThenReported) {
  HistoryGame history;
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open("game.db", &writer), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::ostringstream out, err;
  const StartupOutcome outcome = runStartup({"--history", "game.db", "turn5.rst"}, out, err);
  sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(err.str().rfind("Error: game.db: ", 0), 0u) << err.str();
}

}  // namespace
}  // namespace quellmar
