// Opening a history database: for the export to add a turn (made when missing), or
// for the viewer to read one, read-only, so that nothing is written or made beside
// it. Only a regular file, or a new one, is opened, and a name is always a file's
// name: never a URI, never the in-memory database.
#pragma once

#include <memory>
#include <string>

#include "history/sqlite_statement.hpp"

namespace quellmar {

enum class HistoryAccess { read, write };

struct KeptFileReads;  // history_reading.cpp

struct OpenedHistory {
  Database db;        // null when it could not be opened
  std::string name;   // the file as an error names it
  std::string error;  // why it could not be opened, naming the file, for an "Error: " line
  // What the reads of kept turns prepare once for the connection, made by the first
  // of them. After `db`, so that its statements are finalized before it closes.
  mutable std::shared_ptr<KeptFileReads> keptFileReads{};
};

// Opens the database at `path`; for reading it must also be one of ours (see
// checkHistoryDatabase), which the writer checks inside its transaction.
OpenedHistory openHistory(const std::string& path, HistoryAccess access);

// Why a read on a connection opened for reading failed, for after the file's name.
// A rollback journal that an import killed in its transaction left beside the file
// is one only a writer can play back, so the reader says so instead of the library's
// "attempt to write a readonly database", and leaves it.
std::string readFailure(const SqliteError& error);

}  // namespace quellmar
