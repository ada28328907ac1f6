/*
 * Tells whether an open SQLite database is new, one of this program's histories or to be refused,
 * and makes the tables and indexes that go beyond the record tables. The check weighs the version,
 * the mark and the object count, and lists the schema itself only when the mark is missing. One
 * list of indexes serves both sides: it makes them and recognises them later. Neither the version
 * nor the mark is written here.
 */
#include "history/history_schema.hpp"

#include <algorithm>
#include <set>

#include "history/sqlite_statement.hpp"

namespace quellmar {

namespace {

// The name and table are quoted when the SQL is formed, but the columns go in as they stand,
// already a comma-separated list.
struct RecordIndex {
  std::string_view name, table, columns;
};

// A record's history is read by its ID over the turns.
constexpr std::array<RecordIndex, 4> recordIndexes = {{
    {"shipsById", "ships", "player, id, turn"},
    {"targetsById", "targets", "player, id, turn"},
    {"planetsByPlanetId", "planets", "player, planetId, turn"},
    {"starbasesByPlanetId", "starbases", "player, planetId, turn"},
}};

// The views a database of version 1 was made with.
constexpr std::array<std::string_view, 4> firstViews = {"raceScores", "shipTracks",
                                                        "targetSightings", "planetGrowth"};

template <typename List>
bool listed(const List& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A database made before the mark, recognised by holding nothing but what this
// program makes: the record tables (and the turn files from version 2), its views,
// its indexes and the keys' own indexes.
bool holdsOnlyOurSchema(sqlite3* db) {
  Statement objects(db, "SELECT type, name FROM sqlite_master");
  std::set<std::string> tables;
  while (objects.step()) {
    const std::string type = objects.text(0), name = objects.text(1);
    if (type == "table") {
      // Tables are gathered and compared as a whole set at the end, since a missing table tells as
      // much as an extra one; views and indexes may be absent.
      tables.insert(name);
    } else if (type == "view") {
      if (!listed(firstViews, name)) return false;
    } else if (type == "index") {
      const bool ownIndex =
          std::any_of(recordIndexes.begin(), recordIndexes.end(),
                      [&](const RecordIndex& index) { return index.name == name; });
      // SQLite names the index behind a PRIMARY KEY or UNIQUE constraint with this prefix; rfind
      // from position 0 matches only at the start of the name.
      if (!ownIndex && name.rfind("sqlite_autoindex_", 0) != 0) return false;
    } else {
      return false;  // a trigger
    }
  }
  std::set<std::string> expected(historyTableNames.begin(), historyTableNames.end());
  if (tables == expected) return true;
  expected.insert(std::string(turnFilesTable));
  return tables == expected;
}

std::string versionText(std::int64_t version) {
  return "schema version " + std::to_string(version);
}

}  // namespace

std::string historyDamage(sqlite3* db) {
  Statement check(db, "PRAGMA quick_check");
  std::string found;
  while (check.step()) {
    const std::string line = check.text(0);
    // A sound database gives the single row "ok"; otherwise each row is a finding.
    if (line == "ok") return {};
    found += (found.empty() ? "" : "; ") + line;
  }
  std::replace(found.begin(), found.end(), '\n', ' ');
  return found.empty() ? std::string() : "damaged, as PRAGMA quick_check finds: " + found;
}

void makeFixedHistorySchema(sqlite3* db) {
  execute(db, "CREATE TABLE IF NOT EXISTS " + quoted(turnFilesTable) +
                  " (player INTEGER NOT NULL, turn INTEGER NOT NULL, bytes BLOB NOT NULL, "
                  "PRIMARY KEY (player, turn))");
  // CREATE INDEX fails on a table that does not exist, hence the need for the record tables first.
  for (const RecordIndex& index : recordIndexes)
    execute(db, "CREATE INDEX IF NOT EXISTS " + quoted(index.name) + " ON " + quoted(index.table) +
                    " (" + std::string(index.columns) + ")");
}

HistoryCheck checkHistoryDatabase(sqlite3* db) {
  HistoryCheck check;
  check.version = queryInteger(db, "PRAGMA user_version");
  const std::int64_t mark = queryInteger(db, "PRAGMA application_id");
  check.marked = mark == historyApplicationId;
  const bool hasObjects = queryInteger(db, "SELECT count(*) FROM sqlite_master") != 0;
  // SQLite gives 0 for a version or mark never set, so the object count must tell a new database
  // from a foreign one that sets neither.
  if (!check.marked && mark == 0 && check.version == 0 && !hasObjects) return check;  // empty
  // Refused from here on unless a branch below proves otherwise.
  check.kind = HistoryCheck::Kind::refused;
  if (check.marked) {
    // With a schema version of 2, a marked database of version 3 is refused as newer, 0 or less as
    // unknown, and 1 and 2 are ours.
    if (check.version > historySchemaVersion)
      check.refusal = versionText(check.version) + " is newer than this program's (" +
                      std::to_string(historySchemaVersion) + ")";
    else if (check.version < 1)
      check.refusal = versionText(check.version) + " is not one this program knows";
    else
      check.kind = HistoryCheck::Kind::ours;
    return check;
  }
  // Without the mark only a database of this program's own making is taken.
  if (mark == 0 && check.version >= 1 && check.version <= historySchemaVersion &&
      holdsOnlyOurSchema(db)) {
    check.kind = HistoryCheck::Kind::ours;
    return check;
  }
  check.refusal = "not a Quellmar history database";
  return check;
}

}  // namespace quellmar
