/*
 * Lays the lines out in one pass, moving a column and a row along and starting a new column when
 * the current one is full. Drawing stops at the first line without room, so the order of the lines
 * decides what is lost.
 */
#include "views/help_page.hpp"

#include "screen/colours.hpp"
#include "screen/grid_text.hpp"

namespace quellmar {
namespace {

constexpr int firstRow = 2;
constexpr int firstColumn = 3;
// A key field, a blank and what it does, then a blank before the next column.
constexpr int columnWidth = 1 + static_cast<int>(helpKeysWidth + helpWhatWidth) + 1;
constexpr std::uint8_t headingAttribute = attributeOf(colour::lightGreen, colour::black);
constexpr std::uint8_t keysAttribute = attributeOf(colour::white, colour::black);
constexpr std::uint8_t whatAttribute = attributeOf(colour::green, colour::black);

}  // namespace

void drawHelpPage(CellGrid& grid, std::span<const HelpLine> lines) {
  const int lastRow = grid.size.height - 1;
  int column = firstColumn;
  int row = firstRow;
  for (const HelpLine& line : lines) {
    const bool heading = line.what.empty();
    if (row > lastRow || (heading && row == lastRow)) {
      column += columnWidth;
      row = firstRow;
    }
    // The blank after a column need not fit: the column at 42 ends at 79, so a width of 79 is
    // enough for two. The row test catches a grid too low for even one line.
    if (column + columnWidth - 2 > grid.size.width || row > lastRow) return;
    if (heading) {
      putGridText(grid, line.keys, column, row, headingAttribute);
    } else {
      putGridText(grid, line.keys, column + 1, row, keysAttribute);
      putGridText(grid, line.what, column + 1 + static_cast<int>(helpKeysWidth), row,
                  whatAttribute);
    }
    ++row;
  }
}

}  // namespace quellmar
