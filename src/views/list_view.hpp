// A section's list page: the whole section as one table on the whole terminal, the
// column names on row 1, a record a row below, the status line on the last row.
// The state says which rows show in which order and where the highlight bar is;
// drawing knows no terminal and takes its size from the grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/list_columns.hpp"
#include "screen/display.hpp"

namespace quellmar {

// The record's number and name stay when the other columns scroll sideways.
inline constexpr std::size_t fixedColumns = 2;

struct ListState {
  int section = section::ships;
  ListTable table;
  std::vector<std::size_t> widths;  // of each column, worked out once when the list opens
  std::vector<std::size_t> order;   // positions into table.rows, sorted, then filtered
  std::size_t sortColumn = 0;
  bool descending = false;
  std::string filter;             // code page bytes; empty: every row
  std::size_t highlight = 0;      // into `order`
  std::size_t top = 0;            // the first row of `order` shown
  std::size_t firstScrolled = 2;  // the first column shown after the number and the name
  // Whether the cell (row position, column) changed since an older turn; null: none.
  std::vector<std::vector<bool>> changed;
};

// The list of `section` sorted by its first column, the highlight on `record`.
ListState openList(int section, ListTable table, std::uint16_t record);

// Sorts again by the state's column and direction, then filters, keeping the
// highlight on the same record where it is still shown.
void reorderList(ListState& state);

// The rows between the header and the status line on a grid this high.
std::size_t listRowsShown(int gridHeight);

// Moves the highlight by `rows` (negative: up), within the list, and scrolls so that
// it stays shown.
void moveHighlight(ListState& state, std::ptrdiff_t rows, int gridHeight);

// The record under the highlight; 0 when no row is shown.
std::uint16_t highlightedRecord(const ListState& state);

// The header, the rows and the status line; `prompt` (the filter being typed) takes
// the status line when it is not null.
void drawList(CellGrid& grid, const ListState& state, const std::string* prompt);

}  // namespace quellmar
