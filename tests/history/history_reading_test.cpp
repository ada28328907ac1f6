// Reading the history database as the viewer does: the kept turns and each turn's
// file byte for byte, from a database of this version or of the one before, opened
// read-only so that nothing is written or made beside it; what is not one of ours
// is refused with the file named.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "export/history_testing.hpp"
#include "history/history_reading.hpp"
#include "support/game_directory.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar::testing {
namespace {

// The demo's two turns, 37 and 38, added to a new database with their files.
struct DemoHistory : GameDirectory {
  // The base class has set up `path`, and `db` has been built from it, before this body runs, so
  // both adds have a database name to open. The built bytes stay in `files`, as what the tests
  // later expect to read back.
  DemoHistory() {
    second = builder::makeNextDemoTurn(*demo.result);
    files[0] = builder::buildResultFile(*demo.result);
    files[1] = builder::buildResultFile(*second);
    add(*demo.result, files[0]);
    add(*second, files[1]);
  }
  // Tests call this again to add a later turn. A failed add is reported with its error text
  // against the expected empty one, but does not stop the test.
  void add(const ResultData& turn, const std::vector<std::uint8_t>& file) const {
    settings.rstFileName = "turn.rst";
    EXPECT_EQ(addTurnToHistory(db.string(), turn, *demo.reference, settings, file).error, "");
  }
  std::unique_ptr<ResultData> second;
  std::array<std::vector<std::uint8_t>, 2> files;
  // Mutable because the const `add` sets the result file's name in it.
  mutable StartupSettings settings;
  std::filesystem::path db = path / "game.db";
};

// A snapshot to compare before and after a read. The bytes show a changed content, the time a
// rewrite with the same content, and the directory's names a journal or other file left beside the
// database.
struct FileState {
  std::string bytes;
  std::int64_t modified = 0;
  std::set<std::string> directory;
  bool operator==(const FileState&) const = default;
};

// Also works for a folder or an absent file: the bytes then stay empty, and where `stat` fails the
// time stays 0. The path needs a parent directory, since that is what gets listed.
FileState stateOf(const std::filesystem::path& file) {
  FileState state;
  if (std::filesystem::is_regular_file(file)) {
    std::ifstream in(file, std::ios::binary);
    state.bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0)
    state.modified =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    state.directory.insert(entry.path().filename().string());
  return state;
}

// Opens the database anew, so a caller sees what is stored at that moment. When opening fails, the
// error is reported here and the list comes back empty.
std::vector<KeptTurn> keptTurns(const std::filesystem::path& db) {
  const OpenedHistory history = openHistory(db.string(), HistoryAccess::read);
  EXPECT_EQ(history.error, "");
  std::vector<KeptTurn> turns;
  if (history.db) {
    EXPECT_EQ(readKeptTurns(history, turns), "");
  }
  return turns;
}

// A turn that is not kept, or is kept without its file, is no error: the read gives an empty error
// text and leaves the bytes empty.
std::vector<std::uint8_t> keptFile(const std::filesystem::path& db, int player, int turn) {
  const OpenedHistory history = openHistory(db.string(), HistoryAccess::read);
  std::vector<std::uint8_t> bytes;
  if (history.db) {
    EXPECT_EQ(readKeptTurnFile(history, player, turn, bytes), "");
  }
  return bytes;
}

TEST(HistoryReading, EachTurnIsListedAndItsFileReadBackByteForByteWithoutATouch) {
  DemoHistory history;
  // Taken after the fixture's adds, so the comparison at the end covers the reads alone.
  const FileState before = stateOf(history.db);
  const std::vector<KeptTurn> turns = keptTurns(history.db);
  ASSERT_EQ(turns.size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_EQ(turns[n].player, 4);
    EXPECT_EQ(turns[n].turn, 37 + static_cast<int>(n));
    EXPECT_TRUE(turns[n].fileKept);
    EXPECT_EQ(keptFile(history.db, 4, turns[n].turn), history.files[n]) << n;
  }
  EXPECT_EQ(turns[0].timestamp.size(), 19u) << turns[0].timestamp;  // date, blank, time
  // Player and turn must both match: turn 36 is not kept for player 4, and turn 37 is kept for
  // player 4 but not for player 5.
  EXPECT_TRUE(keptFile(history.db, 4, 36).empty());
  EXPECT_TRUE(keptFile(history.db, 5, 37).empty());
  EXPECT_EQ(stateOf(history.db), before);
}

// A database of the version before keeps no files; it is read as it is, and gains
// the turn files with the next turn added, its earlier turns still without.
TEST(HistoryReading, ADatabaseOfTheVersionBeforeGainsTheFilesWithTheNextTurn) {
  DemoHistory history;
  // From here on both turns are still listed, but without their files.
  makeFirstVersion(history.db);
  std::vector<KeptTurn> turns = keptTurns(history.db);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_FALSE(turns[0].fileKept || turns[1].fileKept);
  EXPECT_TRUE(keptFile(history.db, 4, 37).empty());

  // A copy of turn 38 renumbered 39, a turn not yet kept, so that the add makes a third entry.
  auto third = std::make_unique<ResultData>(*history.second);
  third->turnInfo.turn = 39;
  const auto file = builder::buildResultFile(*third);
  history.add(*third, file);
  turns = keptTurns(history.db);
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_FALSE(turns[0].fileKept || turns[1].fileKept);
  EXPECT_TRUE(turns[2].fileKept);
  EXPECT_EQ(keptFile(history.db, 4, turns[2].turn), file);
  // The add has also brought the database to the current schema version, which a fresh read-only
  // connection confirms.
  const OpenedHistory opened = openHistory(history.db.string(), HistoryAccess::read);
  ASSERT_NE(opened.db, nullptr);
  const HistoryCheck check = checkHistoryDatabase(opened.db.get());
  EXPECT_EQ(check.version, historySchemaVersion);
  EXPECT_TRUE(check.marked);
}

TEST(HistoryReading, LookupsByRecordIdUseTheirIndexes) {
  DemoHistory history;
  const OpenedHistory opened = openHistory(history.db.string(), HistoryAccess::read);
  ASSERT_NE(opened.db, nullptr);
  // The plan is asked for without running the query, so these IDs need not occur in the demo's
  // turns.
  const std::pair<std::string, std::string> lookups[] = {
      {"SELECT * FROM ships WHERE player = 4 AND id = 12 ORDER BY turn", "shipsById"},
      {"SELECT * FROM targets WHERE player = 4 AND id = 201 ORDER BY turn", "targetsById"},
      {"SELECT * FROM planets WHERE player = 4 AND planetId = 17 ORDER BY turn",
       "planetsByPlanetId"},
      {"SELECT * FROM starbases WHERE player = 4 AND planetId = 17 ORDER BY turn",
       "starbasesByPlanetId"},
  };
  for (const auto& [sql, index] : lookups) {
    // Column 3 of SQLite's query plan rows is the readable detail, such as "SEARCH ships USING
    // INDEX shipsById (...)". A full scan would say "SCAN" and lack the index name.
    Statement plan(opened.db.get(), "EXPLAIN QUERY PLAN " + sql);
    std::string details;
    while (plan.step()) details += plan.text(3) + "; ";
    EXPECT_NE(details.find("USING INDEX " + index), std::string::npos) << sql << ": " << details;
  }
}

TEST(HistoryReading, WhatIsNotAHistoryDatabaseIsRefusedNamingItUntouched) {
  DemoHistory history;
  // A real history database whose version number alone is raised by one, so the refusal can come
  // from nothing else.
  std::filesystem::copy_file(history.db, history.path / "newer.db");
  runSql(history.path / "newer.db",
         "PRAGMA user_version = " + std::to_string(historySchemaVersion + 1));
  // A valid SQLite database with a table named like one of ours: the name is not enough to be
  // accepted.
  runSql(history.path / "other.db",
         "CREATE TABLE ships (id INTEGER); INSERT INTO ships VALUES (1)");
  runSql(history.path / "empty.db", "PRAGMA user_version = 0");
  // 4096 bytes of the letter n lack the header that a SQLite file starts with.
  history.write("notes.db", std::vector<std::uint8_t>(4096, 'n'));
  std::filesystem::create_directory(history.path / "folder.db");
  const std::pair<std::string, std::string> cases[] = {
      {"newer.db", "newer.db: schema version " + std::to_string(historySchemaVersion + 1) +
                       " is newer than this program's (" + std::to_string(historySchemaVersion) +
                       ")"},
      {"other.db", "other.db: not a Quellmar history database"},
      {"empty.db", "empty.db: not a Quellmar history database"},
      {"notes.db", "notes.db: not a SQLite database"},
      {"folder.db", "folder.db: not a regular file"},
      {"absent.db", "absent.db: No such file or directory"},
      {"/dev/null", "/dev/null: not a regular file"},
  };
  for (const auto& [name, error] : cases) {
    // The snapshot needs the full path, while `openHistory` below gets the bare name, because the
    // error is expected to name the file as it was given. The bare name resolves because the game
    // directory is the current one.
    const std::filesystem::path file = name[0] == '/' ? name : (history.path / name).string();
    // No snapshot for /dev/null: its directory belongs to the system and can change during the
    // test.
    const FileState before = name[0] == '/' ? FileState{} : stateOf(file);
    const OpenedHistory opened = openHistory(name, HistoryAccess::read);
    EXPECT_EQ(opened.db, nullptr) << name;
    EXPECT_EQ(opened.error, error);
    if (name[0] != '/') {
      // For absent.db this also shows that the attempt did not create the file, since its name
      // would then appear in the directory.
      EXPECT_EQ(stateOf(file), before) << name;
    }
  }
}

// An import that holds the database is waited for briefly; then the reader names it.
TEST(HistoryReading, ADatabaseHeldByAnImportIsNamedAfterAWait) {
  DemoHistory history;
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(history.db.c_str(), &writer), SQLITE_OK);
  // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first access and leave the
  // reader unhindered.
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const OpenedHistory opened = openHistory("game.db", HistoryAccess::read);
  EXPECT_EQ(opened.db, nullptr);
  EXPECT_EQ(opened.error, "game.db: database is locked");
  // Ends the transaction with nothing changed, so the read below finds the lock gone and both
  // turns still there.
  sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
  EXPECT_EQ(keptTurns(history.db).size(), 2u);
}

}  // namespace
}  // namespace quellmar::testing
