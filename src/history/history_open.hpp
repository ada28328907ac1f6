// Opening a history database: for the export to add a turn (made when missing), or
// for the viewer to read one, read-only, so that nothing is written or made beside it.
#pragma once

#include <string>

#include "history/sqlite_statement.hpp"

namespace quellmar {

enum class HistoryAccess { read, write };

struct OpenedHistory {
  Database db;        // null when it could not be opened
  std::string error;  // then why, naming the file, for an "Error: " line
};

OpenedHistory openHistory(const std::string& path, HistoryAccess access);

}  // namespace quellmar
