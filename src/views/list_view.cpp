#include "views/list_view.hpp"

#include <algorithm>
#include <array>

#include "rules/list_order.hpp"
#include "screen/colours.hpp"
#include "screen/grid_text.hpp"

namespace quellmar {
namespace {

constexpr std::size_t widestColumn = 24;  // a mission or location text is cut here

constexpr std::uint8_t attribute(int foreground, int background) {
  return static_cast<std::uint8_t>(foreground + 16 * background);
}
constexpr std::uint8_t headerColours = attribute(colour::white, colour::blue);
constexpr std::uint8_t rowColours = attribute(colour::lightGrey, colour::black);
constexpr std::uint8_t barColours = attribute(colour::white, colour::red);
constexpr std::uint8_t statusColours = attribute(colour::white, colour::green);
constexpr char ascendingMark = '\x1E';   // the code page's up triangle
constexpr char descendingMark = '\x1F';  // and its down triangle

constexpr std::array<std::string_view, 7> sectionNames = {
    "Ships", "Planets", "Starbases", "Targets", "Messages", "Combat", "Scores"};

// Each column as wide as its widest cell, but for a column that fills, cut at
// `widestColumn`; a column that fills is given its room when it is drawn.
std::vector<std::size_t> columnWidths(const ListTable& table) {
  std::vector<std::size_t> widths;
  for (const ListColumn& column : table.columns) widths.push_back(column.header.size() + 1);
  for (const ListRow& row : table.rows) {
    for (std::size_t c = 0; c < row.cells.size() && c < widths.size(); ++c) {
      const std::size_t most = table.columns[c].fills ? row.cells[c].text.size() : widestColumn;
      widths[c] = std::max(widths[c], std::min(row.cells[c].text.size(), most));
    }
  }
  return widths;
}

// A column that fills takes what the other columns leave of the grid's width, up to
// its widest cell, and never less than a column is cut at.
void fitFillingColumns(std::vector<std::size_t>& widths, const std::vector<ListColumn>& columns,
                       int gridWidth) {
  std::size_t others = 0;
  for (std::size_t c = 0; c < widths.size() && c < columns.size(); ++c) {
    if (!columns[c].fills) others += widths[c] + 1;
  }
  const std::size_t grid = gridWidth > 0 ? static_cast<std::size_t>(gridWidth) : 0;
  const std::size_t room = grid > others + 1 ? grid - others - 1 : 0;
  for (std::size_t c = 0; c < widths.size() && c < columns.size(); ++c) {
    if (!columns[c].fills) continue;
    const std::size_t least =
        std::min(widths[c], std::max(widestColumn, columns[c].header.size() + 1));
    widths[c] = std::clamp(room, least, std::max(least, widths[c]));
  }
}

// The columns shown, left to right: the record's number and name, then from
// `firstScrolled` on as many as fit.
std::vector<std::size_t> shownColumns(const ListState& state,
                                      const std::vector<std::size_t>& widths, int gridWidth) {
  std::vector<std::size_t> shown;
  if (widths.empty()) return shown;
  // Starts at -1 because every column adds a gap before itself and the first has none: widths 5
  // and 20 use 26.
  int used = -1;
  for (std::size_t c = 0; c < std::min<std::size_t>(fixedColumns, widths.size()); ++c) {
    used += 1 + static_cast<int>(widths[c]);
    shown.push_back(c);
  }
  // The scroll never reaches back into the fixed columns, which would show them twice. The first
  // column that does not fit ends the row, even if a narrower one follows.
  for (std::size_t c = std::max(state.firstScrolled, fixedColumns); c < widths.size(); ++c) {
    if (used + 1 + static_cast<int>(widths[c]) > gridWidth) break;
    used += 1 + static_cast<int>(widths[c]);
    shown.push_back(c);
  }
  return shown;
}

// A table without change marks, or with fewer than it has cells, counts as unchanged there.
bool cellChanged(const ListState& state, std::size_t position, std::size_t column) {
  return position < state.changed.size() && column < state.changed[position].size() &&
         state.changed[position][column];
}

constexpr std::string_view keyHelp = "/ filter  < > sort  r reverse  Enter show  Esc back";
constexpr char cutMark = '\xAF';  // the code page's >>: more of the filter than is shown

// The filter as much of it fits `room` cells, the cut marked.
std::string cutFilter(const std::string& filter, std::size_t room) {
  if (filter.size() <= room) return filter;
  if (room == 0) return {};
  return filter.substr(0, room - 1) + cutMark;
}

// The count, the filter and the key help, fitted to `width`: the key help always
// stays whole; the filter is cut to the room left, and where even its label
// leaves too little room it stands after a "/", as it was typed.
std::string statusText(const ListState& state, int width) {
  const auto section = static_cast<std::size_t>(state.section - 1);
  std::string text = " ";
  text += section < sectionNames.size() ? sectionNames[section] : std::string_view("List");
  text +=
      ": " + std::to_string(state.order.size()) + " of " + std::to_string(state.table.rows.size());
  if (state.filter.empty()) return text + "   " + std::string(keyHelp);
  constexpr std::string_view label = "  Filter: ";
  constexpr std::string_view shortLabel = "  /";
  constexpr std::size_t gap = 2;
  constexpr std::size_t fewestShown = 4;  // of the filter, after the long label
  const std::size_t used = text.size() + gap + keyHelp.size();
  const std::size_t room = width > 0 && static_cast<std::size_t>(width) > used
                               ? static_cast<std::size_t>(width) - used
                               : 0;
  if (room >= label.size() + std::min(state.filter.size(), fewestShown)) {
    text += std::string(label) + cutFilter(state.filter, room - label.size());
  } else {
    text += std::string(shortLabel) +
            cutFilter(state.filter, room > shortLabel.size() ? room - shortLabel.size() : 1);
  }
  return text + std::string(gap, ' ') + std::string(keyHelp);
}

}  // namespace

// The header and the status line take the other two rows.
std::size_t listRowsShown(int gridHeight) {
  return gridHeight > 2 ? static_cast<std::size_t>(gridHeight - 2) : 0;
}

// Gives 0 when nothing is highlighted, as after a filter that matches no row.
std::uint16_t highlightedRecord(const ListState& state) {
  if (state.highlight >= state.order.size()) return 0;
  const std::size_t position = state.order[state.highlight];
  return position < state.table.rows.size() ? state.table.rows[position].record : 0;
}

void reorderList(ListState& state) {
  // Has to be read before the order is replaced, since the highlight is only an index into it. A
  // record the filter drops sends the highlight to the first row.
  const std::uint16_t record = highlightedRecord(state);
  const std::vector<std::size_t> sorted =
      sortedRows(state.table.rows, state.sortColumn, state.descending);
  state.order = filteredRows(state.table.rows, sorted, state.filter);
  state.highlight = 0;
  for (std::size_t i = 0; i < state.order.size(); ++i) {
    if (state.table.rows[state.order[i]].record == record) state.highlight = i;
  }
  state.top = std::min(state.top, state.highlight);
}

ListState openList(int section, ListTable table, std::uint16_t record) {
  ListState state;
  state.section = section;
  state.table = std::move(table);
  // Measured over all rows once, so filtering or sorting never shifts the columns.
  state.widths = columnWidths(state.table);
  state.order = sortedRows(state.table.rows, 0, false);
  for (std::size_t i = 0; i < state.order.size(); ++i) {
    if (state.table.rows[state.order[i]].record == record) state.highlight = i;
  }
  return state;  // the drawing scrolls as far as the highlight needs
}

void moveHighlight(ListState& state, std::ptrdiff_t rows, int gridHeight) {
  if (state.order.empty()) {
    state.highlight = state.top = 0;
    return;
  }
  const auto last = static_cast<std::ptrdiff_t>(state.order.size() - 1);
  const std::ptrdiff_t moved =
      std::clamp(static_cast<std::ptrdiff_t>(state.highlight) + rows, std::ptrdiff_t{0}, last);
  state.highlight = static_cast<std::size_t>(moved);
  // At least one row, so that on a very low grid the top still follows the highlight. With 10 rows
  // shown and top 0, moving to index 10 makes the top 1.
  const std::size_t shown = std::max<std::size_t>(listRowsShown(gridHeight), 1);
  if (state.highlight < state.top) state.top = state.highlight;
  if (state.highlight >= state.top + shown) state.top = state.highlight + 1 - shown;
}

void drawList(CellGrid& grid, const ListState& state, const std::string* prompt) {
  const int width = grid.size.width;
  const int height = grid.size.height;
  if (width <= 0 || height <= 0) return;
  std::vector<std::size_t> widths =
      state.widths.size() == state.table.columns.size() ? state.widths : columnWidths(state.table);
  fitFillingColumns(widths, state.table.columns, width);
  const std::vector<std::size_t> shown = shownColumns(state, widths, width);

  fillGridRow(grid, 1, headerColours);
  int x = 1;
  for (const std::size_t c : shown) {
    const ListColumn& column = state.table.columns[c];
    std::string header(column.header);
    if (c == state.sortColumn) header += state.descending ? descendingMark : ascendingMark;
    putGridCell(grid, header, widths[c], column.number, x, 1, headerColours);
    x += static_cast<int>(widths[c]) + 1;
  }

  // Keep the highlight on screen whatever the size the grid has now.
  const std::size_t rowsShown = listRowsShown(height);
  std::size_t top = std::min(state.top, state.highlight);
  if (rowsShown > 0 && state.highlight >= top + rowsShown) top = state.highlight + 1 - rowsShown;
  for (std::size_t r = 0; r < rowsShown && top + r < state.order.size(); ++r) {
    const int row = static_cast<int>(r) + 2;
    const std::size_t position = state.order[top + r];
    if (position >= state.table.rows.size()) continue;
    const ListRow& record = state.table.rows[position];
    const bool bar = top + r == state.highlight;
    const std::uint8_t base = bar ? barColours : rowColours;
    if (bar) fillGridRow(grid, row, base);
    x = 1;
    for (const std::size_t c : shown) {
      if (c < record.cells.size()) {
        const ListCell& cell = record.cells[c];
        std::uint8_t colours = base;
        const int background = bar ? colour::red : colour::black;
        if (cellChanged(state, position, c)) colours = attribute(colour::yellow, background);
        // Light red on the red bar could not be read: a warning keeps its black there.
        if (cell.warning) colours = attribute(colour::lightRed, colour::black);
        putGridCell(grid, cell.text, widths[c], state.table.columns[c].number, x, row, colours);
      }
      x += static_cast<int>(widths[c]) + 1;
    }
  }

  if (height >= 2) {
    fillGridRow(grid, height, statusColours);
    putGridText(grid, prompt != nullptr ? " Filter: " + *prompt : statusText(state, width), 1,
                height, statusColours);
  }
}

}  // namespace quellmar
