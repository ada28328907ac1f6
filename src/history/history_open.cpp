#include "history/history_open.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "data/load_error.hpp"
#include "history/history_schema.hpp"

namespace quellmar {

namespace {

// Long enough for another import of a full turn to finish first.
constexpr int writerWaitMs = 60'000;
// A reader waits briefly for an import under way, then says the file is busy.
constexpr int readerWaitMs = 2'000;

// Why `path` cannot hold a database, or an empty text. A device, a FIFO or a
// directory is refused before SQLite opens it, which would leave a journal beside
// the device (a symlink is followed to what it names).
std::string pathRefusal(const std::string& path, HistoryAccess access) {
  if (path.empty() || path == ":memory:") return "not a file name";
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT && access == HistoryAccess::write) return {};  // made new
    return std::strerror(errno);
  }
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  return {};
}

// The name as SQLite must be given it to take it for a file of that name: one
// beginning "file:" would be read as a URI.
std::string fileNameForSqlite(const std::string& path) {
  return path.front() == '/' ? path : "./" + path;
}

}  // namespace

OpenedHistory openHistory(const std::string& path, HistoryAccess access) {
  OpenedHistory history{nullptr, printableName(path), {}};
  if (const std::string refusal = pathRefusal(path, access); !refusal.empty()) {
    history.error = history.name + ": " + refusal;
    return history;
  }
  const int flags = access == HistoryAccess::write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                   : SQLITE_OPEN_READONLY;
  // A reader holds as little as it can: no page cache set aside in bulk ahead of
  // need (some 340 kB at this page size). Said before the library starts, or never.
  if (access == HistoryAccess::read) sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(fileNameForSqlite(path).c_str(), &raw, flags, nullptr);
  history.db.reset(raw);
  if (opened != SQLITE_OK) {
    history.error = history.name + ": " + (raw != nullptr ? sqliteFailure(raw) : "out of memory");
    history.db.reset();
    return history;
  }
  sqlite3_busy_timeout(raw, access == HistoryAccess::write ? writerWaitMs : readerWaitMs);
  if (access == HistoryAccess::read) {
    try {
      const HistoryCheck check = checkHistoryDatabase(raw);
      if (check.kind == HistoryCheck::Kind::empty)
        history.error = history.name + ": not a Quellmar history database";
      else if (check.kind == HistoryCheck::Kind::refused)
        history.error = history.name + ": " + check.refusal;
    } catch (const SqliteError& error) {
      history.error = history.name + ": " + readFailure(error);
    }
    if (!history.error.empty()) history.db.reset();
  }
  return history;
}

std::string readFailure(const SqliteError& error) {
  if (error.code == SQLITE_READONLY_ROLLBACK)
    return "the last import was cut short; the next quellmar-export --sqlite into it repairs it";
  return error.what();
}

}  // namespace quellmar
