// A page model of any size: columns x rows cells of a character byte and an
// attribute byte, as TextScreen's page but as large as the terminal is. Pages
// that use the whole terminal draw into one; the backend copies it out.
// Columns and rows are counted from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/text_screen.hpp"

namespace quellmar {

struct CellGrid {
  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;  // row by row
};

// Every cell blank in the attribute; a size below 1 gives an empty grid.
void resizeGrid(CellGrid& grid, int columns, int rows, std::uint8_t attribute = 0x07);

// The cell at a position; the position must lie on the grid.
inline Cell& gridCell(CellGrid& grid, int column, int row) {
  return grid.cells[static_cast<std::size_t>((row - 1) * grid.columns + column - 1)];
}
inline const Cell& gridCell(const CellGrid& grid, int column, int row) {
  return grid.cells[static_cast<std::size_t>((row - 1) * grid.columns + column - 1)];
}

// Each byte as the cell's character, cut at the row's end; nothing is obeyed.
void putGridText(CellGrid& grid, std::string_view text, int column, int row,
                 std::uint8_t attribute);

// A row's characters, blanks kept; for tests and the benchmarks.
std::string gridRowText(const CellGrid& grid, int row);

}  // namespace quellmar
