// What makes a SQLite database a Quellmar history database, written once for the
// export that adds turns and the viewer that reads them: the layout's version and
// mark, the tables and indexes every database has, and the check that a database at
// hand is one of ours. The record tables' columns come from the export's row
// writers (see export/history_tables.hpp); their names are fixed here.
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quellmar {

// The database layout, kept in PRAGMA user_version: 2 keeps each turn's file.
// A database of a later layout is refused, never changed.
inline constexpr int historySchemaVersion = 2;

// The mark of a Quellmar history database, kept in PRAGMA application_id ("QLMR").
inline constexpr std::int32_t historyApplicationId = 0x514C4D52;

// The record tables, in the order a turn is written into them: the turn itself,
// then one per kind of record. Every version has them.
inline constexpr std::array<std::string_view, 8> historyTableNames = {
    "turns", "ships", "planets", "starbases", "targets", "messages", "combat", "scores"};

// Each turn's file as it was read, from version 2 on; a turn added by an earlier
// program has no row here.
inline constexpr std::string_view turnFilesTable = "turnFiles";

// Makes what a database of this version holds beyond the record tables (the turn
// files and the indexes of lookups by record ID), where missing; the record tables
// must be there.
void makeFixedHistorySchema(sqlite3* db);

// What a database at hand is.
struct HistoryCheck {
  enum class Kind {
    empty,    // nothing in it yet: a new database
    ours,     // a history database this program reads and adds to
    refused,  // not ours, or of a layout this program does not know
  } kind = Kind::empty;
  std::int64_t version = 0;  // its PRAGMA user_version
  bool marked = false;       // it carries historyApplicationId (those of version 1 do not)
  std::string refusal;       // why it is refused, for an "Error: " line after its name
};

HistoryCheck checkHistoryDatabase(sqlite3* db);

// What PRAGMA quick_check finds wrong with the database, on one line, or an empty
// text when it finds it sound. It reads every page, so it costs what the file holds.
std::string historyDamage(sqlite3* db);

}  // namespace quellmar
