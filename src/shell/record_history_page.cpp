/*
 * Shows one record's history as a page with a cursor row and opens a kept turn from it. Opening
 * fills the page state in BrowsePages with a RecordHistory and puts the cursor on the row of the
 * turn on show; the key handlers then move that cursor, and drawing reads the same state without
 * changing it. Cursor moves go through one function that clamps the row and scrolls, so cursor and
 * top row stay in step. Enter first switches the turn, then sets the frame's section and record,
 * and closes the page.
 */
#include "shell/record_history_page.hpp"

#include <algorithm>
#include <utility>

#include "rules/sections.hpp"
#include "screen/keyboard.hpp"
#include "shell/program_pages.hpp"
#include "shell/record_history.hpp"
#include "shell/turn_step_keys.hpp"

namespace quellmar {
namespace {

// What each key handler gets: the view, the frame's state and the pages. It holds references only,
// so it is built anew for each key and must not outlive the call.
struct HistoryKeyTarget {
  const ViewContext& view;
  BrowseState& state;
  BrowsePages& pages;
};

RecordHistoryPageState& pageState(HistoryKeyTarget& target) {
  return target.pages.historyState;
}

// At least 1 even on a terminal too low for a row: with 0, the scrolling in moveTo would put the
// top row one past the cursor.
std::size_t rowsShown(const BrowseState& state) {
  return std::max<std::size_t>(recordHistoryRowsShown(pageGridSize(state.terminalSize).height), 1);
}

// Takes any row, also a negative one or one past the end, and clamps it, so callers need no checks
// of their own. The top row then moves only as far as needed: with 10 rows shown from top 0, going
// from row 9 to row 10 makes the top 10 + 1 - 10 = 1.
KeyAnswer moveTo(HistoryKeyTarget& target, std::ptrdiff_t row) {
  RecordHistoryPageState& page = pageState(target);
  const auto last = static_cast<std::ptrdiff_t>(page.history.rows.size()) - 1;
  // For an empty history `last` is -1; raising it to 0 keeps the clamp's bounds in order and
  // leaves the cursor at 0.
  page.cursor = static_cast<std::size_t>(std::clamp(row, std::ptrdiff_t{0}, std::max(last, {})));
  const std::size_t shown = rowsShown(target.state);
  if (page.cursor < page.top) page.top = page.cursor;
  if (page.cursor >= page.top + shown) page.top = page.cursor + 1 - shown;
  return KeyAnswer::handled;
}
KeyAnswer moveBy(HistoryKeyTarget& target, std::ptrdiff_t rows) {
  return moveTo(target, static_cast<std::ptrdiff_t>(pageState(target).cursor) + rows);
}
KeyAnswer rowUp(HistoryKeyTarget& target) {
  return moveBy(target, -1);
}
KeyAnswer rowDown(HistoryKeyTarget& target) {
  return moveBy(target, 1);
}
KeyAnswer screenUp(HistoryKeyTarget& target) {
  return moveBy(target, -static_cast<std::ptrdiff_t>(rowsShown(target.state)));
}
KeyAnswer screenDown(HistoryKeyTarget& target) {
  return moveBy(target, static_cast<std::ptrdiff_t>(rowsShown(target.state)));
}
KeyAnswer firstRow(HistoryKeyTarget& target) {
  return moveTo(target, 0);
}
KeyAnswer lastRow(HistoryKeyTarget& target) {
  // One past the last row; moveTo clamps it back.
  return moveTo(target, static_cast<std::ptrdiff_t>(pageState(target).history.rows.size()));
}

// The turn of the row in the frame, on the record where that turn has it.
KeyAnswer showRow(HistoryKeyTarget& target) {
  const RecordHistoryPageState& page = pageState(target);
  if (page.cursor >= page.history.rows.size()) return KeyAnswer::close;
  // A copy, as is the section below: showKeptTurn is handed the pages this state lives in, and
  // what follows must not depend on the state staying as it was.
  const RecordHistoryRow row = page.history.rows[page.cursor];
  const int section = page.history.section;
  BrowseState& state = target.state;
  TurnSteps* steps = target.pages.steps;
  // The turn is switched before the record and section are set, so a switch that fails leaves both
  // untouched. The row of the turn already on show needs no switch, nor does a history without
  // kept turns.
  if (steps != nullptr && row.turnIndex != steps->shown &&
      !showKeptTurn(target.view, state, target.pages, row.turnIndex))
    return KeyAnswer::handled;  // the notice of why has taken the page's place
  // Record 0 marks a turn that lacks the record: the section keeps the record number it had.
  // Numbers count from 1, and so do sections, hence the - 1 for the array.
  if (row.record != 0)
    state.cursor.recordNumber[static_cast<std::size_t>(section - 1)] = row.record;
  state.currentSection = section;
  return KeyAnswer::close;
}
KeyAnswer closeHistory(HistoryKeyTarget&) {
  return KeyAnswer::close;
}

using HistoryKeyLine = KeyLine<HistoryKeyTarget>;

// The one table for both answering keys and listing them in recordHistoryKeyTable, so a key and
// its help text change together here. The flag before each code is true for the scan codes and
// false for plain characters.
constexpr HistoryKeyLine historyKeys[] = {
    {{{"\x18 \x19", "the cursor row up, down"},
      "Up, Down",
      "the cursor row up or down",
      "Move the cursor row up or down."},
     {{{{true, scan::up}, rowUp}, {{true, scan::down}, rowDown}}}},
    {{{"PgUp PgDn", "a screenful up, down"},
      "PgUp, PgDn",
      "the cursor row a screenful up or down",
      "Move the cursor row a screenful up or down."},
     {{{{true, scan::pageUp}, screenUp}, {{true, scan::pageDown}, screenDown}}}},
    {{{"Home End", "the newest, oldest turn"},
      "Home, End",
      "the cursor to the newest or the oldest turn",
      "Move the cursor to the newest or the oldest turn."},
     {{{{true, scan::home}, firstRow}, {{true, scan::end}, lastRow}}}},
    {{{"Enter", "show that turn in frame"},
      "Enter",
      "closes the page and shows the cursor row's turn with the record, as < and > would",
      R"(Close the page and show the turn of the cursor row in the frame, on this
record where that turn has it, as
.B <
and
.B >
would step to it.)"},
     {{{{false, enterKey}, showRow}, {{false, lineFeedKey}, showRow}}}},
    {{{"Esc H q", "close, back to the frame"},
      "Esc, H, q",
      "closes the page; the frame is back as it was",
      "Close the page; the frame comes back as it was."},
     {{{{false, escapeKey}, closeHistory},
       {{false, 'H'}, closeHistory},
       {{false, 'q'}, closeHistory}}}},
};

// The cursor on the row of the turn on show.
void startHistory(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                  RecordHistory history) {
  RecordHistoryPageState& page = pages.historyState;
  // Clears cursor and top of the history shown before; if no row has the shown turn's index, the
  // cursor stays on row 0, the newest.
  page = {};
  page.history = std::move(history);
  const std::size_t shown = pages.steps != nullptr ? pages.steps->shown : 0;
  for (std::size_t r = 0; r < page.history.rows.size(); ++r)
    if (page.history.rows[r].turnIndex == shown) page.cursor = r;
  HistoryKeyTarget target{view, state, pages};
  // Moves to the row the cursor is already on, for the sake of the scrolling: it brings a row
  // further down than one screenful into sight.
  moveTo(target, static_cast<std::ptrdiff_t>(page.cursor));
}

void openHistory(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  startHistory(view, state, pages,
               recordHistory(view, pages.steps, state.currentSection, currentRecord(state)));
}

void drawHistory(const PageDrawing& drawing) {
  const RecordHistoryPageState& page = drawing.pages.historyState;
  CellGrid& grid = *drawing.wholeTerminal;
  const std::size_t shown = std::max<std::size_t>(recordHistoryRowsShown(grid.size.height), 1);
  // After a resize the cursor row is brought into sight here too.
  std::size_t top = std::min(page.top, page.cursor);
  if (page.cursor >= top + shown) top = page.cursor + 1 - shown;
  drawRecordHistory(grid, page.history, top, page.cursor);
}

// Every other key does nothing here.
KeyAnswer answerHistory(const ViewContext& view, BrowseState& state, BrowsePages& pages, Key key) {
  HistoryKeyTarget target{view, state, pages};
  return answerKey(historyKeys, target, key).value_or(KeyAnswer::handled);
}

}  // namespace

void openRecordHistory(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  const int section = state.currentSection;
  // Relies on the sections with histories having consecutive numbers from ships to targets; in
  // others the key leaves the frame as it is.
  if (section < section::ships || section > section::targets) return;
  openPage(view, state, pages, pages.recordHistory);
}

void openTargetHistory(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                       std::uint16_t id, std::uint16_t hull) {
  startHistory(view, state, pages, targetHistory(view, pages.steps, id, hull));
  state.openPage = &pages.recordHistory;  // its own opening would take the frame's record
}

RegisteredKeyTable recordHistoryKeyTable() {
  return {"A record's history", "", "Keys on a record's history",
          ".PP\nAny other key does nothing on a record's history.\n", listedKeys(historyKeys)};
}

Page recordHistoryPage() {
  return Page{
      .wholeTerminal = true, .open = openHistory, .draw = drawHistory, .answer = answerHistory};
}

}  // namespace quellmar
