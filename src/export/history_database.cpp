#include "export/history_database.hpp"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "data/load_error.hpp"
#include "export/history_tables.hpp"
#include "export/history_views.hpp"

namespace quellmar {

namespace {

// Long enough for another import of a full turn to finish first.
constexpr int busyTimeoutMs = 60'000;

struct SqliteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// Why the last call failed, in the library's words; its own word for a file that
// is not a database is made plainer.
std::string failure(sqlite3* db) {
  if (sqlite3_errcode(db) == SQLITE_NOTADB) return "not a SQLite database";
  return sqlite3_errmsg(db);
}

// A prepared statement: its SQL is this program's own text, with table and column
// names from its own lists; every value is bound.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK)
      throw SqliteError(failure(db));
    statement_.reset(raw);
  }

  void bind(int index, const RowCell& cell) {
    int code = SQLITE_OK;
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
      code = sqlite3_bind_int64(statement_.get(), index, *number);
    } else if (const auto* text = std::get_if<std::string>(&cell)) {
      code = sqlite3_bind_text(statement_.get(), index, text->data(),
                               static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
      code = sqlite3_bind_null(statement_.get(), index);
    }
    if (code != SQLITE_OK) throw SqliteError(failure(db_));
  }

  // Whether a row came; false when the statement is done.
  bool step() {
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) throw SqliteError(failure(db_));
    return false;
  }

  // Runs it to its end and makes it ready to run again with new values.
  void run() {
    while (step()) {
    }
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
  }

  std::int64_t integer(int column) { return sqlite3_column_int64(statement_.get(), column); }
  std::string text(int column) {
    const auto* bytes = sqlite3_column_text(statement_.get(), column);
    return bytes == nullptr
               ? std::string()
               : std::string(
                     reinterpret_cast<const char*>(bytes),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column)));
  }

 private:
  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement_;
};

void execute(sqlite3* db, const std::string& sql) {
  Statement(db, sql).run();
}

// A name of this program's own lists, quoted as an SQL identifier.
std::string quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

std::string_view typeName(const RowColumn& column) {
  if (!column.type) return "";
  return *column.type == CellType::integer ? " INTEGER" : " TEXT";
}

std::string createTableSql(const HistoryTable& table) {
  std::string sql = "CREATE TABLE IF NOT EXISTS " + quoted(table.name) + " (";
  for (const RowColumn& column : table.columns) {
    sql += quoted(column.name);
    sql += typeName(column);
    sql += ", ";
  }
  sql += "PRIMARY KEY (";
  for (std::size_t c = 0; c < table.keyColumns; ++c) {
    if (c > 0) sql += ", ";
    sql += quoted(table.columns[c].name);
  }
  return sql + "))";
}

// A table made by an earlier program lacks the fields added to the lists since:
// they are added as columns, empty in the turns already there.
void addMissingColumns(sqlite3* db, const HistoryTable& table) {
  Statement existing(db, "SELECT name FROM pragma_table_info(?1)");
  // A bound text is not copied: it must live until the statement is done.
  const RowCell tableName = std::string(table.name);
  existing.bind(1, tableName);
  std::unordered_set<std::string> names;
  while (existing.step()) names.insert(existing.text(0));
  for (const RowColumn& column : table.columns) {
    if (names.count(column.name) != 0) continue;
    execute(db, "ALTER TABLE " + quoted(table.name) + " ADD COLUMN " + quoted(column.name) +
                    std::string(typeName(column)));
  }
}

void makeSchema(sqlite3* db) {
  for (const HistoryTable& table : historyTables()) {
    execute(db, createTableSql(table));
    addMissingColumns(db, table);
  }
  for (const HistoryView& view : historyViews())
    execute(db, "CREATE VIEW IF NOT EXISTS " + quoted(view.name) + " AS " + std::string(view.sql));
}

std::string insertSql(const HistoryTable& table) {
  std::string names, values;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (c > 0) {
      names += ", ";
      values += ", ";
    }
    names += quoted(table.columns[c].name);
    values += "?" + std::to_string(c + 1);
  }
  return "INSERT INTO " + quoted(table.name) + " (" + names + ") VALUES (" + values + ")";
}

std::string utcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

void addTurn(sqlite3* db, const std::string& rstFile, const ExportContext& turn) {
  // Taken for writing at once: two imports queue at the busy timeout instead of
  // both reading and then failing to write.
  execute(db, "BEGIN IMMEDIATE");
  Statement version(db, "PRAGMA user_version");
  const std::int64_t found = version.step() ? version.integer(0) : 0;
  if (found > historySchemaVersion)
    throw SqliteError("schema version " + std::to_string(found) +
                      " is newer than this program's (" + std::to_string(historySchemaVersion) +
                      ")");
  makeSchema(db);
  if (found < historySchemaVersion)
    execute(db, "PRAGMA user_version = " + std::to_string(historySchemaVersion));

  const std::vector<HistoryTable>& tables = historyTables();
  const TurnInfo& info = turn.result.turnInfo;
  for (const HistoryTable& table : tables) {
    Statement remove(db, "DELETE FROM " + quoted(table.name) + " WHERE player = ?1 AND turn = ?2");
    remove.bind(1, std::int64_t{info.player});
    remove.bind(2, std::int64_t{info.turn});
    remove.run();
  }
  std::vector<Statement> inserts;
  inserts.reserve(tables.size());
  for (const HistoryTable& table : tables) inserts.emplace_back(db, insertSql(table));
  forEachHistoryRow(turn, {rstFile, utcNow()},
                    [&](std::size_t table, const std::vector<RowCell>& cells) {
                      Statement& insert = inserts[table];
                      for (std::size_t c = 0; c < cells.size(); ++c)
                        insert.bind(static_cast<int>(c + 1), cells[c]);
                      insert.run();
                    });
  execute(db, "COMMIT");
}

}  // namespace

std::string addTurnToHistory(const std::string& path, const ResultData& result,
                             const ReferenceData& reference, const StartupSettings& settings) {
  const std::string name = printableName(path);
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const Database db(raw);
  if (opened != SQLITE_OK) return name + ": " + (raw != nullptr ? failure(raw) : "out of memory");
  sqlite3_busy_timeout(db.get(), busyTimeoutMs);
  try {
    addTurn(db.get(), settings.rstFileName, ExportContext{result, reference, settings});
  } catch (const SqliteError& error) {
    // Closing ends the open transaction unwritten: nothing of the turn is kept.
    return name + ": " + error.what();
  }
  return {};
}

}  // namespace quellmar
