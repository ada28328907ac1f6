/*
 * Sizes a grid, writes text into it and reads rows back. resizeGrid must come first, as a fresh
 * grid has no cells and the other two then do nothing.
 */
#include "screen/cell_grid.hpp"

#include <algorithm>

namespace quellmar {

void resizeGrid(CellGrid& grid, int columns, int rows, std::uint8_t attribute) {
  grid.columns = std::max(columns, 0);
  grid.rows = std::max(rows, 0);
  // A grid without area is 0 by 0, so 80 columns and 0 rows do not leave a width behind.
  if (grid.columns == 0 || grid.rows == 0) grid.columns = grid.rows = 0;
  grid.cells.assign(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows),
                    Cell{' ', attribute});
}

void putGridText(CellGrid& grid, std::string_view text, int column, int row,
                 std::uint8_t attribute) {
  if (row < 1 || row > grid.rows) return;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int at = column + static_cast<int>(k);
    if (at > grid.columns) break;
    // Text may start left of the grid: "abc" at column 0 loses its a.
    if (at >= 1) gridCell(grid, at, row) = Cell{static_cast<std::uint8_t>(text[k]), attribute};
  }
}

std::string gridRowText(const CellGrid& grid, int row) {
  std::string text;
  if (row < 1 || row > grid.rows) return text;
  text.reserve(static_cast<std::size_t>(grid.columns));
  for (int column = 1; column <= grid.columns; ++column) {
    text.push_back(static_cast<char>(gridCell(grid, column, row).character));
  }
  return text;
}

}  // namespace quellmar
