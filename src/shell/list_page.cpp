/*
 * Runs a section's list as a page on the whole terminal. Opening it builds the table, its change
 * marks and the bar's starting row; keys then change that state, and drawing only reads it. A key
 * takes one of two paths: to the filter prompt while `typing` is set, otherwise through `listKeys`
 * to an act on a `ListKeyTarget`. The acts change the page's own state, except Enter, which may
 * also set the frame's record. An act that changes the sort column, the direction or the filter
 * must call `reorderList` itself.
 */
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

void drawListPage(const PageDrawing& drawing) {
  // Set because `listPage` asks for the whole terminal; for a page of the page model this pointer
  // is null.
  CellGrid& grid = *drawing.wholeTerminal;
  const ListPageState& page = drawing.pages.listState;
  // `typed` keeps its text after a search, so `typing` decides whether the prompt is drawn, not
  // whether the text is empty.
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
      // The typed text becomes the list's filter only here, and must do so before `reorderList`,
      // which is given the list alone.
      page.list.filter = page.typed;
      reorderList(page.list);
      break;
  }
  // Even the key that ends the typing is used up, so one Esc closes the prompt and a second closes
  // the list.
  return KeyAnswer::handled;
}

// Pasted text is typed into the filter while it is open, and does nothing else.
void pasteIntoFilter(BrowsePages& pages, std::uint8_t character) {
  if (pages.listState.typing) typeIntoPrompt(pages.listState.typed, character);
}

// What the list's keys act on: the frame's place (Enter changes it) and the list.
struct ListKeyTarget {
  BrowseState& state;
  ListPageState& page;
  int height;  // of the grid drawn: at least 25, below which the terminal shows its notice
};

KeyAnswer moveBar(ListKeyTarget& target, std::ptrdiff_t rows) {
  moveHighlight(target.page.list, rows, target.height);
  return KeyAnswer::handled;
}
// At least 1, so PgUp and PgDn still ask for a step when no row fits. Signed, so that `pageUp` can
// negate it: 20 rows become -20.
std::ptrdiff_t screenful(const ListKeyTarget& target) {
  return static_cast<std::ptrdiff_t>(std::max<std::size_t>(listRowsShown(target.height), 1));
}
KeyAnswer rowUp(ListKeyTarget& target) {
  return moveBar(target, -1);
}
KeyAnswer rowDown(ListKeyTarget& target) {
  return moveBar(target, 1);
}
KeyAnswer pageUp(ListKeyTarget& target) {
  return moveBar(target, -screenful(target));
}
KeyAnswer pageDown(ListKeyTarget& target) {
  return moveBar(target, screenful(target));
}
KeyAnswer firstRow(ListKeyTarget& target) {
  return moveBar(target, -farAway);
}
KeyAnswer lastRow(ListKeyTarget& target) {
  return moveBar(target, farAway);
}
KeyAnswer columnsLeft(ListKeyTarget& target) {
  ListState& list = target.page.list;
  if (list.firstScrolled > fixedColumns) --list.firstScrolled;
  return KeyAnswer::handled;
}
KeyAnswer columnsRight(ListKeyTarget& target) {
  ListState& list = target.page.list;
  // With 9 columns the index stops at 8. Adding on the left also holds for an empty table, where
  // `size() - 1` would wrap round.
  if (list.firstScrolled + 1 < list.table.columns.size()) ++list.firstScrolled;
  return KeyAnswer::handled;
}
KeyAnswer sortNext(ListKeyTarget& target) {
  ListState& list = target.page.list;
  // Stops at the last column instead of going round to the first; the direction stays as `reverse`
  // left it.
  if (list.sortColumn + 1 < list.table.columns.size()) ++list.sortColumn;
  reorderList(list);
  return KeyAnswer::handled;
}
KeyAnswer sortPrevious(ListKeyTarget& target) {
  ListState& list = target.page.list;
  if (list.sortColumn > 0) --list.sortColumn;
  reorderList(list);
  return KeyAnswer::handled;
}
KeyAnswer reverse(ListKeyTarget& target) {
  target.page.list.descending = !target.page.list.descending;
  reorderList(target.page.list);
  return KeyAnswer::handled;
}
KeyAnswer openFilter(ListKeyTarget& target) {
  target.page.typing = true;
  // Only the prompt starts empty: `list.filter` still applies, so Esc keeps the rows as they were,
  // while Enter at once sets an empty filter.
  target.page.typed.clear();
  return KeyAnswer::handled;
}
// The frame shows the highlighted record of its section, as Left and Right would;
// Scores has pages, not records, and stays on its page.
KeyAnswer showRecord(ListKeyTarget& target) {
  const std::uint16_t record = highlightedRecord(target.page.list);
  // With no record to show, Enter is used up and the list stays open.
  if (record == 0) return KeyAnswer::handled;
  if (target.state.currentSection != section::scores) currentRecord(target.state) = record;
  return KeyAnswer::close;
}
KeyAnswer closeList(ListKeyTarget&) {
  return KeyAnswer::close;
}

// `answerKey` does the first act that matches, so a key bound twice would never reach its second.
// Case counts: 'l' scrolls, 'L' closes. Scan codes need `true`, or they would be compared as
// characters.
constexpr KeyLine<ListKeyTarget> listKeys[] = {
    {{{"\x18 \x19  k j", "the bar a row up, down"},
      "Up, Down (k, j)",
      "the bar a row up or down",
      "Move the bar a row up or down."},
     {{{{true, scan::up}, rowUp},
       {{false, 'k'}, rowUp},
       {{true, scan::down}, rowDown},
       {{false, 'j'}, rowDown}}}},
    {{{"PgUp PgDn", "a screenful up, down"},
      "PgUp, PgDn",
      "the bar a screenful up or down",
      "Move the bar a screenful up or down."},
     {{{{true, scan::pageUp}, pageUp}, {{true, scan::pageDown}, pageDown}}}},
    {{{"Home End", "the first, the last row"},
      "Home, End",
      "the bar to the first or the last row",
      "Move the bar to the first or the last row."},
     {{{{true, scan::home}, firstRow}, {{true, scan::end}, lastRow}}}},
    {{{"\x1B \x1A  h l", "scroll the columns"},
      "Left, Right (h, l)",
      "the columns after the number and the name sideways, when not all fit",
      "Scroll the columns after the number and the name sideways, when not all fit."},
     {{{{true, scan::left}, columnsLeft},
       {{false, 'h'}, columnsLeft},
       {{true, scan::right}, columnsRight},
       {{false, 'l'}, columnsRight}}}},
    {{{"> <", "next, previous sort column"},
      ">, <",
      "sort by the next or the previous column; the list opens sorted by the first",
      "Sort by the next or the previous column; the list opens sorted by the first,\n"
      "ascending."},
     {{{{false, '>'}, sortNext}, {{false, '<'}, sortPrevious}}}},
    {{{"r", "reverse the order"}, "r", "reverses the order", "Reverse the order."},
     {{{{false, 'r'}, reverse}}}},
    {{{"/", "keep rows holding a text"},
      "/",
      "`Filter: ` on the last row; Enter keeps the rows that hold the text, an empty one all",
      "Open\n.B Filter:\non the last row;\n.B Enter\nkeeps the rows that hold the text in any "
      "cell, ignoring case, and an empty\nfilter keeps every row."},
     {{{{false, '/'}, openFilter}}}},
    {{{"Enter", "show the record"},
      "Enter",
      "closes the list and shows the record under the bar in the frame",
      "Close the list and show the record under the bar in the frame."},
     {{{{false, enterKey}, showRecord}, {{false, lineFeedKey}, showRecord}}}},
    {{{"Esc L q", "close, back to the frame"},
      "Esc, L, q",
      "closes the list; the frame is back as it was",
      "Close the list; the frame comes back as it was."},
     {{{{false, escapeKey}, closeList}, {{false, 'L'}, closeList}, {{false, 'q'}, closeList}}}},
};

// Every other key does nothing here: the frame's keys wait until the list closes.
KeyAnswer answerList(const ViewContext&, BrowseState& state, BrowsePages& pages, Key key) {
  ListPageState& page = pages.listState;
  // Must come before the table, or typing q or r into the filter would close or reverse the list.
  if (page.typing) return answerFilter(page, key);
  ListKeyTarget target{state, page, std::max(state.terminalSize.height, screenRows)};
  // `handled` rather than `passed` keeps an unbound key from reaching the frame's table.
  return answerKey(listKeys, target, key).value_or(KeyAnswer::handled);
}

void openListPage(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  const ComputeContext context = computeContext(view);
  const int section = state.currentSection;
  ListTable table = sectionList(section, view.result, context);
  ListChangeMarks marks;
  // The marks need the table, so they are made before it is moved into `openList`, and stored
  // after, since that assignment replaces the whole list state. Without changes they stay empty.
  if (view.changes != nullptr) {
    marks = markListChanges(table, section, *view.changes, view.result, context);
  }
  const std::uint16_t record = section == section::scores ? 1 : currentRecord(state);
  ListPageState& page = pages.listState;
  page.typing = false;
  page.typed.clear();
  // Brings the record down to the section's last: 40 opens on 31 when there are 31.
  page.list = openList(section, std::move(table), std::min(record, lastRecordOf(view, section)));
  page.list.changed = std::move(marks);
}

}  // namespace

RegisteredKeyTable listKeyTable() {
  return {"List", "In a list", "Keys in a list",
          ".PP\nOn the filter prompt the keys are those of the find prompt.\n"
          "Any other key does nothing in a list.\n",
          listedKeys(listKeys)};
}

Page listPage() {
  return Page{.wholeTerminal = true,
              .open = openListPage,
              .draw = drawListPage,
              .answer = answerList,
              .paste = pasteIntoFilter};
}

}  // namespace quellmar
