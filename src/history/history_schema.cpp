#include "history/history_schema.hpp"

#include "history/sqlite_statement.hpp"

namespace quellmar {

std::string historySchemaRefusal(sqlite3* db) {
  const std::int64_t found = queryInteger(db, "PRAGMA user_version");
  if (found > historySchemaVersion)
    return "schema version " + std::to_string(found) + " is newer than this program's (" +
           std::to_string(historySchemaVersion) + ")";
  return {};
}

}  // namespace quellmar
