#include "history/history_reading.hpp"

#include "history/history_schema.hpp"

namespace quellmar {

namespace {

// Whether the database has the turn files' table: one of version 1 has not.
bool keepsFiles(sqlite3* db) {
  Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
  table.bindText(1, turnFilesTable);
  return table.step() && table.integer(0) != 0;
}

}  // namespace

std::string readKeptTurns(const OpenedHistory& history, std::vector<KeptTurn>& turns,
                          int onlyPlayer) {
  turns.clear();
  try {
    const std::string kept = keepsFiles(history.db.get())
                                 ? "EXISTS (SELECT 1 FROM " + quoted(turnFilesTable) +
                                       " AS f WHERE f.player = t.player AND f.turn = t.turn)"
                                 : "0";
    const auto read = [&](const std::string& where) {
      Statement rows(history.db.get(), "SELECT player, turn, timestamp, " + kept +
                                           " FROM turns AS t " + where + " ORDER BY player, turn");
      if (onlyPlayer > 0) rows.bindInteger(1, onlyPlayer);
      while (rows.step())
        turns.push_back({static_cast<int>(rows.integer(0)), static_cast<int>(rows.integer(1)),
                         rows.text(2), rows.integer(3) != 0});
    };
    if (onlyPlayer <= 0) {
      read("");
    } else {
      read("WHERE player = ?1");
      // The other players, each by its newest turn, for the report that names them.
      if (turns.empty())
        read(
            "WHERE player <> ?1 AND turn = (SELECT max(turn) FROM turns AS n "
            "WHERE n.player = t.player)");
    }
  } catch (const SqliteError& error) {
    turns.clear();
    return history.name + ": " + error.what();
  }
  return {};
}

std::string readKeptTurnFile(const OpenedHistory& history, int player, int turn,
                             std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  try {
    if (!keepsFiles(history.db.get())) return {};
    Statement file(history.db.get(), "SELECT rowid FROM " + quoted(turnFilesTable) +
                                         " WHERE player = ?1 AND turn = ?2");
    file.bindInteger(1, player);
    file.bindInteger(2, turn);
    if (!file.step()) return {};
    // Read straight into `bytes`, so that the file is never held twice.
    sqlite3_blob* blob = nullptr;
    const std::string table(turnFilesTable);
    if (sqlite3_blob_open(history.db.get(), "main", table.c_str(), "bytes", file.integer(0), 0,
                          &blob) != SQLITE_OK) {
      sqlite3_blob_close(blob);
      throw SqliteError(sqliteFailure(history.db.get()));
    }
    bytes.resize(static_cast<std::size_t>(sqlite3_blob_bytes(blob)));
    const int read = sqlite3_blob_read(blob, bytes.data(), static_cast<int>(bytes.size()), 0);
    sqlite3_blob_close(blob);
    if (read != SQLITE_OK) throw SqliteError(sqliteFailure(history.db.get()));
  } catch (const SqliteError& error) {
    bytes.clear();
    return history.name + ": " + error.what();
  }
  return {};
}

}  // namespace quellmar
