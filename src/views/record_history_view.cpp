/*
 * Draws one record's history as a table on a character grid, a turn a row, with the header on row
 * 1 and a status line on the last row. Column widths are measured afresh from the history at each
 * drawing, and they decide how many columns fit. The caller owns the scroll position and the
 * cursor; nothing is kept between calls.
 */
#include "views/record_history_view.hpp"

#include <algorithm>

#include "screen/colours.hpp"
#include "screen/grid_text.hpp"

namespace quellmar {
namespace {

constexpr std::uint8_t attribute(int foreground, int background) {
  // The background takes the high four bits and the foreground the low four, so a foreground above
  // 15 would spill into the background.
  return static_cast<std::uint8_t>(foreground + 16 * background);
}
constexpr std::uint8_t headerColours = attribute(colour::white, colour::blue);
constexpr std::uint8_t rowColours = attribute(colour::lightGrey, colour::black);
constexpr std::uint8_t barColours = attribute(colour::white, colour::red);
constexpr std::uint8_t changedColours = attribute(colour::yellow, colour::black);
constexpr std::uint8_t absentColours = attribute(colour::darkGrey, colour::black);
constexpr std::uint8_t statusColours = attribute(colour::white, colour::green);
constexpr std::size_t turnWidth = 5;
constexpr std::size_t widestColumn = 24;

std::vector<std::size_t> columnWidths(const RecordHistory& history) {
  std::vector<std::size_t> widths;
  for (const ListColumn& column : history.columns) widths.push_back(column.header.size());
  for (const RecordHistoryRow& row : history.rows) {
    // Only cells are cut at `widestColumn`; a longer header keeps its full width. The second bound
    // skips cells that have no column.
    for (std::size_t c = 0; c < row.cells.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], std::min(row.cells[c].text.size(), widestColumn));
  }
  return widths;
}

constexpr std::string_view keyHelp = "Enter show that turn  Esc back";

}  // namespace

std::size_t recordHistoryRowsShown(int gridHeight) {
  return gridHeight > 2 ? static_cast<std::size_t>(gridHeight - 2) : 0;
}

void drawRecordHistory(CellGrid& grid, const RecordHistory& history, std::size_t top,
                       std::size_t cursor) {
  const int width = grid.size.width;
  const int height = grid.size.height;
  if (width <= 0 || height <= 0) return;
  const std::vector<std::size_t> widths = columnWidths(history);
  // The columns that fit whole after the turn's.
  std::size_t columns = 0;
  // `used` counts the turn's column and a gap after each column. On a grid 40 wide with widths 10
  // and 24, the first fits (6 + 10 = 16), the second does not (17 + 24 = 41).
  for (std::size_t used = turnWidth + 1;
       columns < widths.size() && used + widths[columns] <= static_cast<std::size_t>(width);
       ++columns)
    used += widths[columns] + 1;

  fillGridRow(grid, 1, headerColours);
  putGridCell(grid, "Turn", turnWidth, true, 1, 1, headerColours);
  int x = static_cast<int>(turnWidth) + 2;
  for (std::size_t c = 0; c < columns; ++c) {
    putGridCell(grid, history.columns[c].header, widths[c], history.columns[c].number, x, 1,
                headerColours);
    x += static_cast<int>(widths[c]) + 1;
  }

  const std::size_t shown = recordHistoryRowsShown(height);
  // `top` is taken as it is: a cursor outside the rows shown gets no bar.
  for (std::size_t r = 0; r < shown && top + r < history.rows.size(); ++r) {
    const std::size_t position = top + r;
    const RecordHistoryRow& row = history.rows[position];
    const int y = static_cast<int>(r) + 2;
    const bool bar = position == cursor;
    const std::uint8_t plain = bar ? barColours : rowColours;
    fillGridRow(grid, y, plain);
    putGridCell(grid, std::to_string(row.turn), turnWidth, true, 1, y, plain);
    x = static_cast<int>(turnWidth) + 2;
    if (row.cells.empty()) {
      putGridText(grid, "not in this turn", x, y, bar ? barColours : absentColours);
      continue;
    }
    for (std::size_t c = 0; c < columns && c < row.cells.size(); ++c) {
      // A missing flag counts as unchanged. On the bar the change colour gives way, as its black
      // background would break the bar.
      const bool changed = c < row.changed.size() && row.changed[c];
      putGridCell(grid, row.cells[c].text, widths[c], history.columns[c].number, x, y,
                  changed && !bar ? changedColours : plain);
      x += static_cast<int>(widths[c]) + 1;
    }
  }

  // On a grid one row high the status line would overwrite the header.
  if (height >= 2) {
    fillGridRow(grid, height, statusColours);
    const std::string about = history.failure.empty() ? history.name : history.failure;
    const auto columnsThere = static_cast<std::size_t>(width);
    // At width 80 the 30 characters of help leave 47 for the text, which ends by column 48; the
    // help starts at 50.
    const std::size_t room =
        columnsThere > keyHelp.size() + 3 ? columnsThere - keyHelp.size() - 3 : 0;
    putGridText(grid, " " + about.substr(0, room), 1, height, statusColours);
    if (static_cast<std::size_t>(width) > keyHelp.size() + 1)
      putGridText(grid, keyHelp, width - static_cast<int>(keyHelp.size()), height, statusColours);
  }
}

}  // namespace quellmar
