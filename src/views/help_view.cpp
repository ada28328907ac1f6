/*
 * Lays headings and keys out in columns and screenfuls and writes one screenful into a grid. A
 * single walk, placeLines, decides every position: helpPageCount runs it to find the last
 * screenful, and drawHelpPage runs it again, writing only the lines of the one shown. Sharing the
 * walk keeps the count and the drawing in step. Nothing is kept between calls.
 */
#include "views/help_view.hpp"

#include <algorithm>
#include <string>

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

// Where a line stands: its screenful and its cell.
struct HelpPlace {
  std::size_t page = 0;
  int column = firstColumn;
  int row = firstRow;
};

// The blank after the last column may fall off the grid, so one column needs width 40 and two need
// 79: 1 + (79 - 40) / 39 = 2. Narrower than 40 is tested first, as a small negative difference
// would divide to 0 and give one column.
int columnsFitting(GridSize size) {
  return size.width < firstColumn + columnWidth - 2
             ? 0
             : 1 + (size.width - (firstColumn + columnWidth - 2)) / columnWidth;
}

// Calls `place(line, where)` for each line in order; false when nothing fits.
template <typename Place>
bool placeLines(GridSize size, std::span<const HelpLine> lines, Place place) {
  const int lastRow = size.height - 1;
  const int columns = columnsFitting(size);
  if (columns == 0 || lastRow < firstRow) return false;
  HelpPlace at;
  int column = 0;  // of the screenful
  for (const HelpLine& line : lines) {
    const bool heading = line.what.empty();
    // In a column one row high a heading stays put, since moving on would only leave an empty
    // column behind.
    if (at.row > lastRow || (heading && at.row == lastRow && at.row > firstRow)) {
      at.row = firstRow;
      if (++column == columns) {
        column = 0;
        ++at.page;
      }
      at.column = firstColumn + column * columnWidth;
    }
    place(line, at);
    ++at.row;
  }
  return true;
}

}  // namespace

std::size_t helpPageCount(GridSize size, std::span<const HelpLine> lines) {
  // Stays 1 for an empty list or a grid too small, so that count - 1 in drawHelpPage cannot wrap
  // around.
  std::size_t count = 1;
  placeLines(size, lines, [&](const HelpLine&, const HelpPlace& at) { count = at.page + 1; });
  return count;
}

void drawHelpPage(CellGrid& grid, std::span<const HelpLine> lines, std::size_t page) {
  const std::size_t count = helpPageCount(grid.size, lines);
  const std::size_t shown = std::min(page, count - 1);
  placeLines(grid.size, lines, [&](const HelpLine& line, const HelpPlace& at) {
    if (at.page != shown) return;
    if (line.what.empty()) {
      putGridText(grid, line.keys, at.column, at.row, headingAttribute);
    } else {
      putGridText(grid, line.keys, at.column + 1, at.row, keysAttribute);
      putGridText(grid, line.what, at.column + 1 + static_cast<int>(helpKeysWidth), at.row,
                  whatAttribute);
    }
  });
  if (count > 1) {
    const std::string which =
        "Page " + std::to_string(shown + 1) + " of " + std::to_string(count) + ": PgUp PgDn";
    // placeLines stops one row above this one, so no line is overwritten.
    putGridText(grid, which, firstColumn, grid.size.height, headingAttribute);
  }
}

}  // namespace quellmar
