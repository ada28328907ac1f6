#include "shell/list_page.hpp"

#include <algorithm>

#include "rules/computed_values.hpp"
#include "rules/list_changes.hpp"
#include "screen/keyboard.hpp"
#include "shell/browse_loop.hpp"
#include "shell/find_keys.hpp"
#include "shell/program_pages.hpp"

namespace quellmar {
namespace {

constexpr std::ptrdiff_t farAway = 1 << 20;  // Home and End: beyond any list's length

void scrollColumns(ListState& list, int by) {
  if (by < 0 && list.firstScrolled > fixedColumns) --list.firstScrolled;
  if (by > 0 && list.firstScrolled + 1 < list.table.columns.size()) ++list.firstScrolled;
}

void drawListPage(const PageDrawing& drawing) {
  CellGrid& grid = *drawing.wholeTerminal;
  // Too small a terminal for the frame is too small for a list: asking for 80 x 25
  // makes the terminal show the size notice until it is large enough.
  if (grid.size.width < screenColumns || grid.size.height < screenRows) {
    resetGrid(grid, GridSize{});
  }
  const ListPageState& page = drawing.pages.listState;
  drawList(grid, page.list, page.typing ? &page.typed : nullptr);
}

KeyAnswer answerFilter(ListPageState& page, Key key) {
  switch (answerPromptKey(page.typed, key.extended, key.code)) {
    case PromptAnswer::open:
      break;
    case PromptAnswer::closed:  // Esc: the filter stays as it was
      page.typing = false;
      break;
    case PromptAnswer::search:
      page.typing = false;
      page.list.filter = page.typed;
      reorderList(page.list);
      break;
  }
  return KeyAnswer::handled;
}

// The frame shows the highlighted record of its section, as Left and Right would.
KeyAnswer showRecord(const ListPageState& page, BrowseState& state) {
  const std::uint16_t record = highlightedRecord(page.list);
  if (record == 0) return KeyAnswer::handled;
  if (state.currentSection != section::scores) currentRecord(state) = record;
  return KeyAnswer::close;
}

KeyAnswer answerList(const ViewContext&, BrowseState& state, BrowsePages& pages, Key key) {
  ListPageState& page = pages.listState;
  if (page.typing) return answerFilter(page, key);
  ListState& list = page.list;
  // The grid is drawn at least 80 x 25: below that the terminal shows its notice.
  const int height = std::max(state.terminalSize.height, screenRows);
  const auto screenful =
      static_cast<std::ptrdiff_t>(std::max<std::size_t>(listRowsShown(height), 1));
  if (key.extended) {
    switch (key.code) {
      case scan::up:
        moveHighlight(list, -1, height);
        break;
      case scan::down:
        moveHighlight(list, 1, height);
        break;
      case scan::pageUp:
        moveHighlight(list, -screenful, height);
        break;
      case scan::pageDown:
        moveHighlight(list, screenful, height);
        break;
      case scan::home:
        moveHighlight(list, -farAway, height);
        break;
      case scan::end:
        moveHighlight(list, farAway, height);
        break;
      case scan::left:
        scrollColumns(list, -1);
        break;
      case scan::right:
        scrollColumns(list, 1);
        break;
      default:
        break;
    }
    return KeyAnswer::handled;
  }
  switch (key.code) {
    case 'k':
      moveHighlight(list, -1, height);
      break;
    case 'h':
      scrollColumns(list, -1);
      break;
    case 'l':
      scrollColumns(list, 1);
      break;
    case 'j':
      moveHighlight(list, 1, height);
      break;
    case '>':
      if (list.sortColumn + 1 < list.table.columns.size()) ++list.sortColumn;
      reorderList(list);
      break;
    case '<':
      if (list.sortColumn > 0) --list.sortColumn;
      reorderList(list);
      break;
    case 'r':
      list.descending = !list.descending;
      reorderList(list);
      break;
    case '/':
      page.typing = true;
      page.typed.clear();
      break;
    case enterKey:
    case lineFeedKey:
      return showRecord(page, state);
    case escapeKey:
    case 'L':
    case 'q':
      return KeyAnswer::close;
    default:
      break;
  }
  // Every other key does nothing here: the frame's keys wait until the list closes.
  return KeyAnswer::handled;
}

void openListPage(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  const ComputeContext context = computeContext(view);
  const int section = state.currentSection;
  ListTable table = sectionList(section, view.result, context);
  ListChangeMarks marks;
  if (view.changes != nullptr) {
    marks = markListChanges(table, section, *view.changes, view.result, context);
  }
  const std::uint16_t record = section == section::scores ? 1 : currentRecord(state);
  ListPageState& page = pages.listState;
  page.typing = false;
  page.typed.clear();
  page.list = openList(section, std::move(table), std::min(record, lastRecordOf(view, section)));
  page.list.changed = std::move(marks);
}

}  // namespace

Page listPage() {
  return Page{
      .wholeTerminal = true, .open = openListPage, .draw = drawListPage, .answer = answerList};
}

}  // namespace quellmar
