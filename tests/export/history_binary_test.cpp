// quellmar-export --sqlite as the shell runs it: a refused import names the file
// and leaves it byte for byte as it was; an import killed at any point leaves a
// sound database holding the earlier turns whole; two imports at once both land.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "history/history_reading.hpp"
#include "history_testing.hpp"
#include "program_run.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

extern char** environ;

namespace quellmar::testing {
namespace {

using nlohmann::json;

void setUserVersion(const std::filesystem::path& database, int version) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  const std::string sql = "PRAGMA user_version = " + std::to_string(version);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST(HistoryImport, RefusedImportsNameTheFileAndLeaveItAsItWas) {
  GameDirectory dir;
  dir.writeDemo();
  auto damaged = builder::buildResultFile(*dir.demo.result);
  damaged.resize(damaged.size() - 1);
  dir.write("damaged.rst", damaged);
  ASSERT_EQ(runExport(dir, "--sqlite game.db turn1.rst").exitCode, 0);
  std::filesystem::copy_file(dir.path / "game.db", dir.path / "newer.db");
  setUserVersion(dir.path / "newer.db", historySchemaVersion + 1);
  std::string notes;
  for (int i = 0; i < 40; ++i) notes += "Notes on the war, not a database at all.\n";
  dir.write("notes.db", std::vector<std::uint8_t>(notes.begin(), notes.end()));
  dir.write("short.db", {'n', 'o', 't', 'e', 's', '\n'});
  struct Case {
    std::string database, rst;
    int exitCode;
    std::string report;  // "" where the loader's own report stands
  };
  const Case cases[] = {
      {"game.db", "damaged.rst", 100, ""},
      {"newer.db", "turn1.rst", 1,
       "Error: newer.db: schema version " + std::to_string(historySchemaVersion + 1) +
           " is newer than this program's (" + std::to_string(historySchemaVersion) + ")\n"},
      {"notes.db", "turn1.rst", 1, "Error: notes.db: not a SQLite database\n"},
      {"short.db", "turn1.rst", 1, "Error: short.db: not a SQLite database\n"},
      {"absent/game.db", "turn1.rst", 1, "Error: absent/game.db: unable to open database file\n"},
  };
  for (const Case& c : cases) {
    const auto path = dir.path / c.database;
    const std::string before = fileText(path);
    const ProgramRun run = runExport(dir, "--sqlite " + c.database + " " + c.rst);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.database;
    EXPECT_EQ(run.out, "") << c.database;
    EXPECT_EQ(run.err.rfind("Error: ", 0), 0u) << c.database << ": " << run.err;
    if (!c.report.empty()) {
      EXPECT_EQ(run.err, c.report);
    }
    EXPECT_EQ(fileText(path), before) << c.database;
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal")) << c.database;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path / "absent"));
}

TEST(HistoryImport, TheTurnFileIsKeptAsItWasRead) {
  GameDirectory dir;
  dir.writeDemo();
  ASSERT_EQ(runExport(dir, "--sqlite game.db turn1.rst").exitCode, 0);
  const OpenedHistory history = openHistory("game.db", HistoryAccess::read);
  std::vector<std::uint8_t> kept;
  ASSERT_EQ(readKeptTurnFile(history, dir.demo.result->turnInfo.player,
                             dir.demo.result->turnInfo.turn, kept),
            "");
  const std::string file = fileText(dir.path / "turn1.rst");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), file);
}

// The export started on its own, its output thrown away; gives its process id.
pid_t startImport(const std::string& database, const std::string& rst) {
  std::string binary = QUELLMAR_EXPORT_BINARY, option = "--sqlite", db = database, turn = rst;
  char* argv[] = {binary.data(), option.data(), db.data(), turn.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit code, or -1 for a process ended by a signal.
int exitCodeOf(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A full game's turn and the two after it, as full1.rst to full3.rst.
struct FullGame : GameDirectory {
  FullGame() {
    const builder::DemoGame full = builder::makeFullGame();
    builder::writeGameDirectory(path, *full.result, *full.reference, full.layout, "full1.rst");
    const auto second = builder::makeFullNextTurn(*full.result);
    const auto third = builder::makeFullNextTurn(*second);
    write("full2.rst", builder::buildResultFile(*second));
    write("full3.rst", builder::buildResultFile(*third));
    turns[0] = full.result->turnInfo.turn;
    turns[1] = second->turnInfo.turn;
    turns[2] = third->turnInfo.turn;
  }
  std::array<int, 3> turns{};
};

// Every row of every table of one turn, to compare before and after.
json turnRows(const std::filesystem::path& db, int turn) {
  json rows;
  for (const char* table :
       {"turns", "ships", "planets", "starbases", "targets", "messages", "combat", "scores"})
    rows[table] = queryRows(db, std::string("SELECT * FROM ") + table +
                                    " WHERE turn = " + std::to_string(turn) + " ORDER BY 1, 2, 3");
  return rows;
}

TEST(HistoryImport, AKilledImportLeavesASoundDatabaseWithTheEarlierTurnsWhole) {
  FullGame game;
  const auto db = game.path / "game.db";
  ASSERT_EQ(runExport(game, "--sqlite game.db full1.rst").exitCode, 0);
  const json earlier = turnRows(db, game.turns[0]);
  ASSERT_EQ(earlier["ships"].size(), shipCapacity);
  // From before the database is opened to the commit of a full turn.
  for (const int microseconds : {0, 2'000, 8'000, 20'000, 40'000, 80'000, 160'000}) {
    const pid_t pid = startImport("game.db", "full2.rst");
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    kill(pid, SIGKILL);
    exitCodeOf(pid);
    // Looked at first as the next import opens it, for writing: a kill inside the
    // transaction leaves its rollback journal, which only a writer can play back.
    EXPECT_EQ(json(queryRows(db, "PRAGMA integrity_check", SQLITE_OPEN_READWRITE)),
              json::parse(R"([{"integrity_check":"ok"}])"))
        << microseconds;
    EXPECT_EQ(turnRows(db, game.turns[0]), earlier) << microseconds;
    // The turn killed on its way in is there whole or not at all.
    const json killed = turnRows(db, game.turns[1]);
    const std::size_t ships = killed["ships"].size();
    EXPECT_TRUE(ships == 0 || ships == shipCapacity) << ships;
    EXPECT_EQ(killed["turns"].size(), ships == 0 ? 0u : 1u) << microseconds;
    EXPECT_EQ(killed["scores"].size(), ships == 0 ? 0u : 11u) << microseconds;
  }
}

TEST(HistoryImport, TwoImportsAtOnceBothLand) {
  FullGame game;
  const auto db = game.path / "game.db";
  for (int round = 0; round < 3; ++round) {
    const pid_t second = startImport("game.db", "full2.rst");
    const pid_t third = startImport("game.db", "full3.rst");
    EXPECT_EQ(exitCodeOf(second), 0) << round;
    EXPECT_EQ(exitCodeOf(third), 0) << round;
  }
  EXPECT_EQ(json(queryRows(db, "SELECT turn, count(*) AS ships FROM ships GROUP BY turn")),
            json::parse("[{\"turn\":" + std::to_string(game.turns[1]) +
                        ",\"ships\":500},{\"turn\":" + std::to_string(game.turns[2]) +
                        ",\"ships\":500}]"));
}

}  // namespace
}  // namespace quellmar::testing
