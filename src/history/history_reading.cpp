#include "history/history_reading.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "history/history_schema.hpp"

namespace quellmar {

// Prepared once for a connection: the viewer reads one kept file after another.
struct KeptFileReads {
  // Whether the database has the turn files' table: one of version 1 has not. Known
  // once: an import adds the table but never takes it away, and only turns listed
  // with their files are read.
  bool keepsFiles = false;
  std::optional<Statement> fileRow;  // a turn's file by player and turn; with the table
};

namespace {

KeptFileReads& keptFileReads(const OpenedHistory& history) {
  if (!history.keptFileReads) {
    sqlite3* db = history.db.get();
    auto reads = std::make_shared<KeptFileReads>();
    {
      Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
      table.bindText(1, turnFilesTable);
      reads->keepsFiles = table.step() && table.integer(0) != 0;
    }
    if (reads->keepsFiles)
      reads->fileRow.emplace(
          db, "SELECT rowid FROM " + quoted(turnFilesTable) + " WHERE player = ?1 AND turn = ?2");
    history.keptFileReads = std::move(reads);
  }
  return *history.keptFileReads;
}

// Resets a statement however the scope ends, so that it holds no read of the file
// once it is done with.
struct ResetAtEnd {
  Statement& statement;
  ~ResetAtEnd() { statement.reset(); }
};

}  // namespace

ReadTogether::ReadTogether(const OpenedHistory& history) {
  if (history.db && sqlite3_exec(history.db.get(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
    db_ = history.db.get();
}

ReadTogether::~ReadTogether() {
  if (db_ != nullptr) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

std::string readKeptTurns(const OpenedHistory& history, std::vector<KeptTurn>& turns,
                          int onlyPlayer) {
  turns.clear();
  try {
    const std::string kept = keptFileReads(history).keepsFiles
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
    return history.name + ": " + readFailure(error);
  }
  return {};
}

KeptTurnPieces::~KeptTurnPieces() {
  sqlite3_blob_close(blob_);
}

std::string KeptTurnPieces::open(const OpenedHistory& history, int player, int turn) {
  sqlite3_blob_close(blob_);
  blob_ = nullptr;
  sqlite3* db = history.db.get();
  try {
    KeptFileReads& reads = keptFileReads(history);
    if (!reads.keepsFiles) return {};
    // Reset only once the file is open: the blob is then read from the same moment
    // the row was found in.
    Statement& file = *reads.fileRow;
    const ResetAtEnd reset{file};
    file.bindInteger(1, player);
    file.bindInteger(2, turn);
    if (!file.step()) return {};
    const std::string table(turnFilesTable);
    if (sqlite3_blob_open(db, "main", table.c_str(), "bytes", file.integer(0), 0, &blob_) !=
        SQLITE_OK) {
      sqlite3_blob_close(blob_);
      blob_ = nullptr;
      throw sqliteError(db);
    }
  } catch (const SqliteError& error) {
    return history.name + ": " + readFailure(error);
  }
  return {};
}

std::size_t KeptTurnPieces::size() const {
  return blob_ != nullptr ? static_cast<std::size_t>(sqlite3_blob_bytes(blob_)) : 0;
}

bool KeptTurnPieces::read(std::size_t offset, std::span<std::uint8_t> into) const {
  const std::size_t whole = size();
  if (blob_ == nullptr || offset > whole || into.size() > whole - offset) return false;
  if (into.empty()) return true;
  return sqlite3_blob_read(blob_, into.data(), static_cast<int>(into.size()),
                           static_cast<int>(offset)) == SQLITE_OK;
}

std::string readKeptTurnFile(const OpenedHistory& history, int player, int turn,
                             std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  KeptTurnPieces file;
  if (std::string error = file.open(history, player, turn); !error.empty()) return error;
  if (!file.kept()) return {};
  // Read straight into `bytes`, so that the file is never held twice.
  bytes.resize(file.size());
  if (!file.read(0, bytes)) {
    bytes.clear();
    return history.name + ": " + sqliteFailure(history.db.get());
  }
  return {};
}

}  // namespace quellmar
