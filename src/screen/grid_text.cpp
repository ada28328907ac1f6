/*
 * Writes and reads a grid by rows: the writers all end in putGridText, which clips to the grid, so
 * gridCell is reached here only with positions that lie on it.
 */
#include "screen/grid_text.hpp"

#include <algorithm>
#include <cstddef>

namespace quellmar {

const Cell& gridCell(const CellGrid& grid, int column, int row) {
  return grid.cells.at(static_cast<std::size_t>(row - 1) *
                           static_cast<std::size_t>(grid.size.width) +
                       static_cast<std::size_t>(column - 1));
}

void putGridText(CellGrid& grid, std::string_view text, int column, int row,
                 std::uint8_t attribute) {
  if (row < 1 || row > grid.size.height) return;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int at = column + static_cast<int>(k);
    if (at > grid.size.width) break;
    // Bytes left of column 1 are skipped, not shifted: "abcd" at column -1 shows "cd" from column
    // 1.
    if (at >= 1) gridCell(grid, at, row) = Cell{static_cast<std::uint8_t>(text[k]), attribute};
  }
}

void putGridCell(CellGrid& grid, std::string_view text, std::size_t width, bool right, int column,
                 int row, std::uint8_t attribute) {
  const std::string_view cut = text.substr(0, width);
  // The cut is at most `width` long, so the subtraction cannot wrap. "42" right in 5 cells from
  // column 10 starts at 13; columns 10 to 12 keep what they held.
  const int at = right ? column + static_cast<int>(width - cut.size()) : column;
  putGridText(grid, cut, at, row, attribute);
}

void fillGridRow(CellGrid& grid, int row, std::uint8_t attribute) {
  putGridText(grid, std::string(static_cast<std::size_t>(std::max(grid.size.width, 0)), ' '), 1,
              row, attribute);
}

std::string gridRowText(const CellGrid& grid, int row) {
  std::string text;
  // A row off the grid reads as an empty string.
  if (row < 1 || row > grid.size.height) return text;
  text.reserve(static_cast<std::size_t>(grid.size.width));
  for (int column = 1; column <= grid.size.width; ++column) {
    text.push_back(static_cast<char>(gridCell(grid, column, row).character));
  }
  return text;
}

}  // namespace quellmar
