// Reading the history database back in the tests: each row as a JSON object of its
// columns, so it compares with the export's JSON document key by key.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "export/history_database.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::testing {

// The rows `sql` gives, read from `database` without writing it (unless `openFlags`
// say it may be written).
inline std::vector<nlohmann::json> queryRows(const std::filesystem::path& database,
                                             const std::string& sql,
                                             int openFlags = SQLITE_OPEN_READONLY) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, openFlags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + database.string());
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    const std::string why = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error(why + " in " + sql);
  }
  std::vector<nlohmann::json> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    nlohmann::json row = nlohmann::json::object();
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      const std::string name = sqlite3_column_name(statement, c);
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
          row[name] = sqlite3_column_int64(statement, c);
          break;
        case SQLITE_TEXT:
          row[name] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
          break;
        case SQLITE_NULL:
          row[name] = nullptr;
          break;
        default:
          row[name] = "<not an integer, a text or null>";
      }
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Runs SQL of the test's own on the database, made when missing.
inline void runSql(const std::filesystem::path& database, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
      << (message != nullptr ? message : "") << " in " << sql;
  sqlite3_free(message);
  sqlite3_close(db);
}

// Makes a database of this version one as the release before the turn files made
// it: no turn files, no indexes of lookups by ID, no mark, version 1.
inline void makeFirstVersion(const std::filesystem::path& database) {
  runSql(database,
         "DROP TABLE turnFiles; DROP INDEX shipsById; DROP INDEX targetsById; "
         "DROP INDEX planetsByPlanetId; DROP INDEX starbasesByPlanetId; "
         "PRAGMA application_id = 0; PRAGMA user_version = 1");
}

// Adds the fixture's turn with the bytes of its file; gives the error text.
inline std::string addTurnOf(const std::filesystem::path& database, const ViewFixture& turn) {
  const std::vector<std::uint8_t> file = builder::buildResultFile(*turn.result);
  return addTurnToHistory(database.string(), *turn.result, *turn.reference, turn.settings, file)
      .error;
}

}  // namespace quellmar::testing
