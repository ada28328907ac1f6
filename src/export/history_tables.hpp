// The tables of the history database: one per kind of record, each row the record's
// flat fields as the export names them, after the player and turn it belongs to and
// its record number. The columns and the rows come from the export's own row
// writers, so a field is spelled once for the JSON, the CSV and the database.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_fields.hpp"
#include "export/row_sink.hpp"

namespace quellmar {

struct HistoryTable {
  std::string_view name;
  std::vector<RowColumn> columns;
  std::size_t keyColumns = 0;  // the primary key: the first so many columns
};

// What the turns table records of an import beyond the turn itself.
struct ImportNote {
  std::string fileName;  // the turn file as named on the command line
  std::string added;     // when, as UTC "YYYY-MM-DD HH:MM:SS"
};

// Every table with its columns, in the order they are written.
const std::vector<HistoryTable>& historyTables();

// Calls row(table, cells) for every row the turn gives, table by table in the
// order of historyTables(); the cells in the order of the table's columns.
void forEachHistoryRow(
    const ExportContext& turn, const ImportNote& note,
    const std::function<void(std::size_t table, const std::vector<RowCell>& cells)>& row);

}  // namespace quellmar
