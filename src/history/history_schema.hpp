// What makes a SQLite database a Quellmar history database, written once for the
// export that adds turns and the viewer that reads them: the layout's version, the
// tables every version has, and the check that a database at hand is one of ours.
// The record tables' columns come from the export's row writers (see
// export/history_tables.hpp); their names and keys are fixed here.
#pragma once

#include <sqlite3.h>

#include <array>
#include <string>
#include <string_view>

namespace quellmar {

// The database layout, kept in PRAGMA user_version. A database of a later layout is
// refused, never changed.
inline constexpr int historySchemaVersion = 1;

// The tables, in the order a turn is written into them: the turn itself, then one
// per kind of record.
inline constexpr std::array<std::string_view, 8> historyTableNames = {
    "turns", "ships", "planets", "starbases", "targets", "messages", "combat", "scores"};

// Why the database open on `db` is not one this program may read or add to, or an
// empty text. A database with no tables at all is a new one.
std::string historySchemaRefusal(sqlite3* db);

}  // namespace quellmar
