/*
 * Wraps SQLite's prepare, bind, step and column calls so that a failed one is thrown as
 * SqliteError. A statement is prepared on construction, given its values, stepped, and read column
 * by column while a row stands. Error texts come from the connection's last call, so they must be
 * fetched before anything else uses that connection.
 */
#include "history/sqlite_statement.hpp"

#include <cerrno>
#include <cstring>

namespace quellmar {

std::string sqliteFailure(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db);
  if (code == SQLITE_NOTADB) return "not a SQLite database";
  // A full disk and a file-size limit (EFBIG) alike: the write failed, not the file.
  if (code == SQLITE_FULL) return "cannot write: " + std::string(std::strerror(ENOSPC));
  // Only the extended codes tell a failed write from a failed read, which falls through to
  // SQLite's own message.
  if (code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_FSYNC || code == SQLITE_IOERR_TRUNCATE) {
    const int error = sqlite3_system_errno(db);
    return error != 0 ? "cannot write: " + std::string(std::strerror(error)) : "cannot write";
  }
  return sqlite3_errmsg(db);
}

SqliteError sqliteError(sqlite3* db) {
  return SqliteError(sqliteFailure(db), sqlite3_extended_errcode(db));
}

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db) {
  // Stays null when preparing fails, so the throw below leaves nothing to finalize.
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
    throw sqliteError(db);
  statement_.reset(raw);
}

void Statement::check(int code) {
  if (code != SQLITE_OK) throw sqliteError(db_);
}

// Parameters count from 1, while the columns read back count from 0.
void Statement::bindInteger(int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Statement::bindText(int index, std::string_view text) {
  check(sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC));
}

void Statement::bindBlob(int index, std::span<const std::uint8_t> bytes) {
  // An empty span may have no address, which SQLite would take for null.
  static constexpr std::uint8_t none = 0;
  check(sqlite3_bind_blob(statement_.get(), index, bytes.empty() ? &none : bytes.data(),
                          static_cast<int>(bytes.size()), SQLITE_STATIC));
}

void Statement::bindNull(int index) {
  check(sqlite3_bind_null(statement_.get(), index));
}

bool Statement::step() {
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) throw sqliteError(db_);
  return false;
}

// Rows are dropped. When a step throws, the reset below is not reached, and the caller must call
// reset() before running it again.
void Statement::run() {
  while (step()) {
  }
  sqlite3_reset(statement_.get());
  // Lets go of the addresses bound as SQLITE_STATIC, so their buffers may end after this.
  sqlite3_clear_bindings(statement_.get());
}

void Statement::reset() {
  sqlite3_reset(statement_.get());  // gives the last step's failure again, already thrown
}

// A null reads as 0; isNull tells the two apart.
std::int64_t Statement::integer(int column) {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Statement::text(int column) {
  // The text is fetched before its size, because fetching may convert the value and change its
  // length in bytes.
  const auto* bytes = sqlite3_column_text(statement_.get(), column);
  if (bytes == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(bytes),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column)));
}

// Ask before reading the column as another type: after a conversion SQLite leaves the reported
// type undefined.
bool Statement::isNull(int column) {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

bool Statement::isText(int column) {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_TEXT;
}

int Statement::columns() {
  return sqlite3_column_count(statement_.get());
}

std::span<const std::uint8_t> Statement::blob(int column) {
  const void* bytes = sqlite3_column_blob(statement_.get(), column);
  const int size = sqlite3_column_bytes(statement_.get(), column);
  // SQLite gives a null address for a zero-length blob too, so null and empty both come out as an
  // empty span.
  if (bytes == nullptr || size <= 0) return {};
  return {static_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(size)};
}

void execute(sqlite3* db, const std::string& sql) {
  Statement(db, sql).run();
}

std::int64_t queryInteger(sqlite3* db, const std::string& sql) {
  Statement statement(db, sql);
  return statement.step() ? statement.integer(0) : 0;
}

// Inner quotes are not doubled, so the name must hold none.
std::string quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

}  // namespace quellmar
