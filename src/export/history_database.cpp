#include "export/history_database.hpp"

#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "data/load_error.hpp"
#include "export/history_tables.hpp"
#include "export/history_views.hpp"
#include "history/history_open.hpp"
#include "history/history_schema.hpp"
#include "history/sqlite_statement.hpp"

namespace quellmar {

namespace {

void bindCell(Statement& statement, int index, const RowCell& cell) {
  if (const auto* number = std::get_if<std::int64_t>(&cell)) {
    statement.bindInteger(index, *number);
  } else if (const auto* text = std::get_if<std::string>(&cell)) {
    statement.bindText(index, *text);
  } else {
    statement.bindNull(index);
  }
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
  existing.bindText(1, table.name);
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

// Makes a new database ours, or brings one of ours to this version: the tables
// gain the fields added since, the turn files and the indexes where missing, and the
// mark where a database of version 1 lacks it.
void prepareSchema(sqlite3* db) {
  const HistoryCheck check = checkHistoryDatabase(db);
  if (check.kind == HistoryCheck::Kind::refused) throw SqliteError(check.refusal);
  makeSchema(db);
  makeFixedHistorySchema(db);
  if (!check.marked) execute(db, "PRAGMA application_id = " + std::to_string(historyApplicationId));
  if (check.version < historySchemaVersion)
    execute(db, "PRAGMA user_version = " + std::to_string(historySchemaVersion));
}

// The timestamp of the player's turn already in the database, if it is there.
std::optional<std::string> storedTimestamp(sqlite3* db, const TurnInfo& info) {
  Statement stored(db, "SELECT timestamp FROM turns WHERE player = ?1 AND turn = ?2");
  stored.bindInteger(1, info.player);
  stored.bindInteger(2, info.turn);
  if (!stored.step()) return std::nullopt;
  return stored.text(0);
}

// Gives the warning that the turn replaced one of another time, or an empty text.
std::string addTurn(sqlite3* db, const std::string& name, const ExportContext& turn,
                    std::span<const std::uint8_t> fileBytes) {
  // Pages of 16 KiB for a new database (a no-op on one already made): each import
  // adds an entry beside every record ID's in the indexes of lookups by ID, so it
  // rewrites each of their leaves, and larger pages make that fewer, larger writes.
  execute(db, "PRAGMA page_size = 16384");
  // Taken for writing at once: two imports queue at the busy timeout instead of
  // both reading and then failing to write.
  execute(db, "BEGIN IMMEDIATE");
  // A damaged database is left as it is: writing into it would spread the damage.
  if (const std::string damage = historyDamage(db); !damage.empty()) throw SqliteError(damage);
  prepareSchema(db);

  const std::vector<HistoryTable>& tables = historyTables();
  const TurnInfo& info = turn.result.turnInfo;
  const std::optional<std::string> replaced = storedTimestamp(db, info);
  for (const std::string_view table : historyTableNames) {
    Statement remove(db, "DELETE FROM " + quoted(table) + " WHERE player = ?1 AND turn = ?2");
    remove.bindInteger(1, info.player);
    remove.bindInteger(2, info.turn);
    remove.run();
  }
  std::vector<Statement> inserts;
  inserts.reserve(tables.size());
  for (const HistoryTable& table : tables) inserts.emplace_back(db, insertSql(table));
  std::string timestamp;
  forEachHistoryRow(turn, {turn.settings.rstFileName, utcNow()},
                    [&](std::size_t table, const std::vector<RowCell>& cells) {
                      if (const auto* text = std::get_if<std::string>(&cells[2]);
                          table == 0 && text)
                        timestamp = *text;
                      Statement& insert = inserts[table];
                      for (std::size_t c = 0; c < cells.size(); ++c)
                        bindCell(insert, static_cast<int>(c + 1), cells[c]);
                      insert.run();
                    });
  Statement file(db, "INSERT OR REPLACE INTO " + quoted(turnFilesTable) +
                         " (player, turn, bytes) VALUES (?1, ?2, ?3)");
  file.bindInteger(1, info.player);
  file.bindInteger(2, info.turn);
  file.bindBlob(3, fileBytes);
  file.run();
  execute(db, "COMMIT");
  if (!replaced || *replaced == timestamp) return {};
  return name + ": turn " + std::to_string(info.turn) + " of player " +
         std::to_string(info.player) + " was of " + *replaced + ", replaced by a file of " +
         timestamp;
}

}  // namespace

HistoryImport addTurnToHistory(const std::string& path, const ResultData& result,
                               const ReferenceData& reference, const StartupSettings& settings,
                               std::span<const std::uint8_t> fileBytes) {
  OpenedHistory history = openHistory(path, HistoryAccess::write);
  if (!history.db) return {history.error, {}};
  try {
    return {{},
            addTurn(history.db.get(), history.name, ExportContext{result, reference, settings},
                    fileBytes)};
  } catch (const SqliteError& error) {
    // Closing ends the open transaction unwritten: nothing of the turn is kept.
    return {history.name + ": " + error.what(), {}};
  }
}

}  // namespace quellmar
