/*
 * Turns pages and grids into frames that borrow their cells instead of copying them, so resetGrid,
 * which may reallocate, must not run between frameOf and the frame's last use.
 */
#include "screen/display.hpp"

#include <cstddef>

namespace quellmar {

CellFrame frameOf(const TextScreen& screen) {
  return CellFrame{screen.page.data(), GridSize{},           screen.cursorX,
                   screen.cursorY,     cursorHidden(screen), screen.bellCount};
}

CellFrame frameOf(const CellGrid& grid) {
  return CellFrame{grid.cells.data(), grid.size, 1, 1, true, 0};
}

void resetGrid(CellGrid& grid, GridSize size) {
  // Negative sizes become 0 first, as the casts below would turn them into huge counts.
  grid.size = GridSize{size.width > 0 ? size.width : 0, size.height > 0 ? size.height : 0};
  grid.cells.assign(
      static_cast<std::size_t>(grid.size.width) * static_cast<std::size_t>(grid.size.height),
      Cell{});
}

Cell& gridCell(CellGrid& grid, int column, int row) {
  // Only the whole index is checked: at width 80, column 81 of row 1 reaches column 1 of row 2.
  return grid.cells.at(static_cast<std::size_t>(row - 1) *
                           static_cast<std::size_t>(grid.size.width) +
                       static_cast<std::size_t>(column - 1));
}

GridSize displaySize(const Display& display) {
  return display.size ? display.size() : GridSize{};
}

}  // namespace quellmar
