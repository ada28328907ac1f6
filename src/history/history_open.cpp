#include "history/history_open.hpp"

#include "data/load_error.hpp"

namespace quellmar {

namespace {

// Long enough for another import of a full turn to finish first.
constexpr int writerWaitMs = 60'000;
// A reader waits briefly for an import under way, then says the file is busy.
constexpr int readerWaitMs = 3'000;

}  // namespace

OpenedHistory openHistory(const std::string& path, HistoryAccess access) {
  const std::string name = printableName(path);
  const int flags = access == HistoryAccess::write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                   : SQLITE_OPEN_READONLY;
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Database db(raw);
  if (opened != SQLITE_OK)
    return {nullptr, name + ": " + (raw != nullptr ? sqliteFailure(raw) : "out of memory")};
  sqlite3_busy_timeout(db.get(), access == HistoryAccess::write ? writerWaitMs : readerWaitMs);
  return {std::move(db), {}};
}

}  // namespace quellmar
