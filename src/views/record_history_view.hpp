// A record's history on the whole terminal: the turn and the record's list values
// on row 1 as headers, a kept turn a row below them, newest first, each value that
// changed since the row below in the marks' yellow, the cursor row on red; the last
// row names the record and the keys. Drawing knows no terminal and takes its size
// from the grid; columns that find no room are left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/list_columns.hpp"
#include "screen/display.hpp"

namespace quellmar {

struct RecordHistoryRow {
  std::size_t turnIndex = 0;    // into the kept turns
  std::uint16_t turn = 0;       // its number
  std::uint16_t record = 0;     // the record's number in that turn; 0: not in it
  std::vector<ListCell> cells;  // by column; empty when not in the turn
  std::vector<bool> changed;    // by column: differs from the row below
};

struct RecordHistory {
  int section = 0;   // Ships to Targets; 0: nothing to show
  std::string name;  // what the last row calls the record: "Ship 12 Brass Lantern"
  std::vector<ListColumn> columns;
  std::vector<RecordHistoryRow> rows;  // newest first
  std::string failure;                 // a kept turn that could not be loaded
};

// The rows between the header and the last row on a grid this high.
std::size_t recordHistoryRowsShown(int gridHeight);

// `top` is the first row shown, `cursor` the row on red.
void drawRecordHistory(CellGrid& grid, const RecordHistory& history, std::size_t top,
                       std::size_t cursor);

}  // namespace quellmar
