// quellmar-export --sqlite as the shell runs it: a refused import names the file
// and leaves it byte for byte as it was; an import killed at any point leaves a
// sound database holding the earlier turns whole, which the viewer names as cut
// short until the next import plays its journal back; two imports at once both land.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "history/history_reading.hpp"
#include "history_testing.hpp"
#include "program_run.hpp"
#include "support/terminal_session.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

extern char** environ;

namespace quellmar::testing {
namespace {

using nlohmann::json;

// Swaps the first two rows of the scores table's first page: the rows are then out
// of order, which PRAGMA quick_check finds, though an insert does not notice.
void damageScores(const std::filesystem::path& database) {
  const auto root = queryRows(database, "SELECT rootpage FROM sqlite_master WHERE name = 'scores'");
  const auto size = queryRows(database, "PRAGMA page_size");
  ASSERT_EQ(root.size(), 1u);
  const auto page = root[0]["rootpage"].get<long>(), pageSize = size[0]["page_size"].get<long>();
  std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
  const long pointers = (page - 1) * pageSize + (page == 1 ? 100 : 0) + 8;
  char cells[4] = {};
  file.seekg(pointers);
  file.read(cells, 4);
  const char swapped[4] = {cells[2], cells[3], cells[0], cells[1]};
  file.seekp(pointers);
  file.write(swapped, 4);
}

TEST(HistoryImport, RefusedImportsNameTheFileAndLeaveItAsItWas) {
  GameDirectory dir;
  dir.writeDemo();
  auto damaged = builder::buildResultFile(*dir.demo.result);
  damaged.resize(damaged.size() - 1);
  dir.write("damaged.rst", damaged);
  ASSERT_EQ(runExport(dir, "--sqlite game.db turn1.rst").exitCode, 0);
  const std::string version = std::to_string(historySchemaVersion);
  const std::string newer = std::to_string(historySchemaVersion + 1);
  for (const char* copy : {"newer.db", "negative.db", "zero.db", "broken.db"})
    std::filesystem::copy_file(dir.path / "game.db", dir.path / copy);
  runSql(dir.path / "newer.db", "PRAGMA user_version = " + newer);
  runSql(dir.path / "negative.db", "PRAGMA user_version = -1");
  runSql(dir.path / "zero.db", "PRAGMA user_version = 0");
  damageScores(dir.path / "broken.db");
  // Another program's database, whose version and tables could pass for ours.
  runSql(dir.path / "other.db",
         "CREATE TABLE ships (id INTEGER PRIMARY KEY, name TEXT, player INTEGER, turn INTEGER); "
         "INSERT INTO ships VALUES (4, 'kept', 4, 37); PRAGMA user_version = 1");
  runSql(dir.path / "marked.db", "PRAGMA application_id = 1; PRAGMA user_version = 1");
  std::string notes;
  for (int i = 0; i < 40; ++i) notes += "Notes on the war, not a database at all.\n";
  dir.write("notes.db", std::vector<std::uint8_t>(notes.begin(), notes.end()));
  dir.write("short.db", {'n', 'o', 't', 'e', 's', '\n'});
  std::filesystem::create_directory(dir.path / "folder.db");
  std::filesystem::create_symlink("/dev/full", dir.path / "full.db");
  ASSERT_EQ(::mkfifo((dir.path / "fifo.db").c_str(), 0600), 0);
  struct Case {
    std::string database, rst;
    int exitCode;
    std::string report;  // "" where the loader's own report stands
  };
  const Case cases[] = {
      {"game.db", "damaged.rst", 100, ""},
      {"newer.db", "turn1.rst", 1,
       "Error: newer.db: schema version " + newer + " is newer than this program's (" + version +
           ")\n"},
      {"negative.db", "turn1.rst", 1,
       "Error: negative.db: schema version -1 is not one this program knows\n"},
      {"zero.db", "turn1.rst", 1,
       "Error: zero.db: schema version 0 is not one this program knows\n"},
      {"broken.db", "turn1.rst", 1,
       "Error: broken.db: damaged, as PRAGMA quick_check finds: *** in database main *** On "
       "tree page "},
      {"other.db", "turn1.rst", 1, "Error: other.db: not a Quellmar history database\n"},
      {"marked.db", "turn1.rst", 1, "Error: marked.db: not a Quellmar history database\n"},
      {"notes.db", "turn1.rst", 1, "Error: notes.db: not a SQLite database\n"},
      {"short.db", "turn1.rst", 1, "Error: short.db: not a SQLite database\n"},
      {"absent/game.db", "turn1.rst", 1, "Error: absent/game.db: unable to open database file\n"},
      {"folder.db", "turn1.rst", 1, "Error: folder.db: not a regular file\n"},
      {"full.db", "turn1.rst", 1, "Error: full.db: not a regular file\n"},
      {"fifo.db", "turn1.rst", 1, "Error: fifo.db: not a regular file\n"},
      {"/dev/null", "turn1.rst", 1, "Error: /dev/null: not a regular file\n"},
      {":memory:", "turn1.rst", 1, "Error: :memory:: not a file name\n"},
  };
  for (const Case& c : cases) {
    const auto path = dir.path / c.database;
    const bool regular = std::filesystem::is_regular_file(std::filesystem::symlink_status(path));
    const std::string before = regular ? fileText(path) : "";
    const ProgramRun run = runExport(dir, "--sqlite " + c.database + " " + c.rst);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.database;
    EXPECT_EQ(run.out, "") << c.database;
    EXPECT_EQ(run.err.rfind("Error: ", 0), 0u) << c.database << ": " << run.err;
    if (!c.report.empty()) {
      EXPECT_EQ(run.err.substr(0, c.report.size()), c.report);
    }
    if (regular) {
      EXPECT_EQ(fileText(path), before) << c.database;
    }
    for (const std::string& beside : {path.string(), std::string("/dev/full")}) {
      EXPECT_FALSE(std::filesystem::exists(beside + "-journal")) << c.database;
      std::filesystem::remove(beside + "-journal");  // where a device's stray journal lands
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path / "absent"));
  EXPECT_FALSE(std::filesystem::exists(dir.path / ":memory:"));
}

// A name is a file's name: one that reads as a URI names a file in this directory.
TEST(HistoryImport, ANameThatLooksLikeAUriIsAFileOfThatName) {
  GameDirectory dir;
  dir.writeDemo();
  ASSERT_EQ(runExport(dir, "--sqlite file:x.db?mode=memory turn1.rst").exitCode, 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / "file:x.db?mode=memory"));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "x.db"));
  EXPECT_EQ(queryRows(dir.path / "file:x.db?mode=memory", "SELECT turn FROM turns").size(), 1u);
}

// A database of the release before the mark is taken by its tables and version,
// and marked as the next turn goes in.
TEST(HistoryImport, AnUnmarkedDatabaseOfThisProgramIsTakenAndMarked) {
  GameDirectory dir;
  dir.writeDemo();
  ASSERT_EQ(runExport(dir, "--sqlite game.db turn1.rst").exitCode, 0);
  makeFirstVersion(dir.path / "game.db");
  dir.write("turn2.rst", builder::buildResultFile(*builder::makeNextDemoTurn(*dir.demo.result)));
  const ProgramRun run = runExport(dir, "--sqlite game.db turn2.rst");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(json(queryRows(dir.path / "game.db",
                           "SELECT * FROM pragma_application_id, "
                           "pragma_user_version")),
            json::parse(R"([{"application_id":)" + std::to_string(historyApplicationId) +
                        R"(,"user_version":)" + std::to_string(historySchemaVersion) + "}]"));
  EXPECT_EQ(queryRows(dir.path / "game.db", "SELECT turn FROM turns").size(), 2u);
}

// `database` and `rst` imported under a file-size limit of `limit` bytes; gives the
// exit code (-1 after a signal) and standard error.
ProgramRun importWithFileLimit(const GameDirectory& dir, rlim_t limit, const std::string& database,
                               const std::string& rst) {
  const std::string err = (dir.path / "stderr.txt").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 2);
    ::execl(QUELLMAR_EXPORT_BINARY, QUELLMAR_EXPORT_BINARY, "--sqlite", database.c_str(),
            rst.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return {"", fileText(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// A file-size limit (ulimit -f) is a failed write: reported, exit 1, rolled back.
TEST(HistoryImport, AFileSizeLimitIsReportedAsAFailedWrite) {
  GameDirectory dir;
  dir.writeDemo();
  ASSERT_EQ(runExport(dir, "--sqlite game.db turn1.rst").exitCode, 0);
  dir.write("turn2.rst", builder::buildResultFile(*builder::makeNextDemoTurn(*dir.demo.result)));
  const std::string before = fileText(dir.path / "game.db");
  const ProgramRun run = importWithFileLimit(dir, before.size(), "game.db", "turn2.rst");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Error: game.db: cannot write: File too large\n");
  EXPECT_EQ(fileText(dir.path / "game.db"), before);
  EXPECT_FALSE(std::filesystem::exists(dir.path / "game.db-journal"));
}

// A turn replaced by a file of another time (a host run again, another game) is said
// on standard error; the import goes in.
TEST(HistoryImport, ATurnReplacedByOneOfAnotherTimeIsSaid) {
  GameDirectory dir;
  dir.writeDemo();
  ResultData rerun = *dir.demo.result;
  rerun.turnInfo.timestamp[1] = '2';  // a month later
  dir.write("rerun.rst", builder::buildResultFile(rerun));
  ASSERT_EQ(runExport(dir, "--sqlite game.db turn1.rst").exitCode, 0);
  const ProgramRun again = runExport(dir, "--sqlite game.db turn1.rst");
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.err, "");
  const ProgramRun replaced = runExport(dir, "--sqlite game.db rerun.rst");
  EXPECT_EQ(replaced.exitCode, 0);
  EXPECT_EQ(replaced.err,
            "Warning: game.db: turn 37 of player 4 was of 11-22-3017 21:04:37, replaced by a "
            "file of 12-22-3017 21:04:37\n");
  EXPECT_EQ(json(queryRows(dir.path / "game.db", "SELECT timestamp, file FROM turns")),
            json::parse(R"([{"timestamp":"12-22-3017 21:04:37","file":"rerun.rst"}])"));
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

// A file's bytes and its time of change, to see that nothing touched it.
std::pair<std::string, std::int64_t> fileState(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  return {fileText(file),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// The viewer on the database in a terminal until its player line says `turns`.
void expectViewerShows(const GameDirectory& dir, const std::string& turns) {
  TerminalSession session;
  SessionOptions options;
  options.directory = dir.path.string();
  options.command = shellQuoted(QUELLMAR_BINARY) + " --history game.db";
  ASSERT_TRUE(startSession(session, options));
  EXPECT_TRUE(waitForText(session, turns)) << captureText(session);
  sendKeys(session, {"q"});
  EXPECT_EQ(waitForExit(session), 0);
}

// An import of hang.rst is held inside its transaction by a trigger that loops for
// ever as the turn's file goes in, and is killed there. With `spill` the trigger
// first writes more than the import's page cache holds, so that pages reach the
// file and the journal is hot: only a writer can play it back. Without, the file
// is still as last committed and a reader takes the journal for none.
TEST(HistoryImport, AnImportKilledInItsTransactionIsNamedByTheViewerUntilTheNextOne) {
  for (const bool spill : {true, false}) {
    SCOPED_TRACE(spill ? "hot journal" : "journal not yet hot");
    GameDirectory dir;
    dir.writeDemo();
    const auto second = builder::makeNextDemoTurn(*dir.demo.result);
    const auto third = builder::makeFollowingDemoTurn(*second);
    dir.write("turn2.rst", builder::buildResultFile(*second));
    dir.write("turn3.rst", builder::buildResultFile(*third));
    dir.write("hang.rst", builder::buildResultFile(*third));
    ASSERT_EQ(runExport(dir, "--sqlite game.db turn1.rst").exitCode, 0);
    ASSERT_EQ(runExport(dir, "--sqlite game.db turn2.rst").exitCode, 0);
    const auto db = dir.path / "game.db", journal = dir.path / "game.db-journal";
    runSql(db, std::string("CREATE TABLE pad (bytes BLOB); "
                           "CREATE TRIGGER hang BEFORE INSERT ON turnFiles WHEN (SELECT file "
                           "FROM turns WHERE player = NEW.player AND turn = NEW.turn) = "
                           "'hang.rst' BEGIN ") +
                   (spill ? "INSERT INTO pad VALUES (zeroblob(4000000)); " : "") +
                   "SELECT count(*) FROM (WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x "
                   "+ 1 FROM n) SELECT x FROM n); END");

    const pid_t pid = startImport("game.db", "hang.rst");
    ASSERT_GT(pid, 0);
    // A hot journal begins with its magic, written once its pages are safe.
    const auto ready = [&] {
      const std::string bytes = fileText(journal);
      return spill
                 ? bytes.size() >= 8 && bytes.compare(0, 8, "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7") == 0
                 : !bytes.empty();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ready() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(pid, SIGKILL);
    EXPECT_EQ(exitCodeOf(pid), -1);
    ASSERT_TRUE(ready()) << "the import never reached its trigger";

    const auto database = fileState(db), left = fileState(journal);
    if (spill) {
      const ProgramRun viewer = runIn(dir, QUELLMAR_BINARY, "--history game.db");
      EXPECT_EQ(viewer.err,
                "Error: game.db: the last import was cut short; the next quellmar-export "
                "--sqlite into it repairs it\n");
      EXPECT_EQ(viewer.exitCode, 1);
    } else {
      expectViewerShows(dir, "turn 38 of 37-38");
    }
    EXPECT_EQ(fileState(db), database);
    EXPECT_EQ(fileState(journal), left);

    const ProgramRun repair = runExport(dir, "--sqlite game.db turn3.rst");
    EXPECT_EQ(repair.err, "");
    EXPECT_EQ(repair.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(json(queryRows(db, "SELECT turn, file FROM turns")),
              json::parse(R"([{"turn":37,"file":"turn1.rst"},{"turn":38,"file":"turn2.rst"},)"
                          R"({"turn":39,"file":"turn3.rst"}])"));
    EXPECT_EQ(json(queryRows(db, "SELECT count(*) AS rows FROM pad")),
              json::parse(R"([{"rows":0}])"));
    expectViewerShows(dir, "turn 39 of 37-39");
  }
}

}  // namespace
}  // namespace quellmar::testing
