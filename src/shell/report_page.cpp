/*
 * Runs the report page: it compares the two turns on opening, then moves a cursor over the
 * resulting lines and takes the frame to the record a line names. The page state in BrowsePages
 * carries the lines, the cursor and the top line between opening, drawing and keys. Drawing and
 * Enter ask reportLinesFrom for just the lines they need. After Enter has shown a record, a flag
 * in that state makes the next opening return to the same line.
 */
#include "shell/report_page.hpp"

#include <algorithm>
#include <memory>

#include "rules/turn_report.hpp"
#include "screen/keyboard.hpp"
#include "shell/program_pages.hpp"
#include "views/report_view.hpp"

namespace quellmar {
namespace {

// The first line shown, moved as little as keeps the cursor's line in sight.
std::size_t topInSight(std::size_t top, std::size_t cursor, std::size_t shown) {
  if (cursor < top) return cursor;
  if (cursor >= top + shown) return cursor + 1 - shown;
  return top;
}

// The whole comparison is made here, when the page opens, not before the first frame.
void openReport(const ViewContext& view, BrowseState&, BrowsePages& pages) {
  ReportPageState& report = pages.reportState;
  // The place is set aside before the state is cleared. Clearing also drops the flag, so the
  // return works for one opening: after closing with Esc, the page opens at its first line again.
  const ReportPageState left{{}, report.top, report.cursor, report.backFromRecord};
  report = {};
  // Without an older turn the page has the head only, and the null comparison tells both functions
  // so.
  if (view.changes == nullptr || view.changes->oldTurn == nullptr) {
    report.lines = reportLines(turnReportHead(view.result, view.reference, nullptr), nullptr);
  } else {
    // Without the star chart: a location text is a value computed from the raw
    // fields, compared only beside a raw change, and the page shows no computed value.
    StartupSettings withoutChart = view.settings;
    withoutChart.useXyplan = false;
    // Shared, because the lines keep the comparison and word records from it long after this
    // function has returned; the head needs it only for this call.
    auto diff = std::make_shared<const TurnDiff>(
        compareTurns({*view.changes->oldTurn, view.result, view.reference, withoutChart, {}, {}}));
    report.lines = reportLines(turnReportHead(view.result, view.reference, diff.get()), diff);
  }
  // The lines are formed anew and may be fewer than before, in which case the page starts at the
  // top. Checking the cursor is enough, as the stored top is never below it.
  if (left.backFromRecord && left.cursor < report.lines.count) {
    report.top = left.top;
    report.cursor = left.cursor;
  }
}

void drawReport(const PageDrawing& drawing) {
  CellGrid& grid = *drawing.wholeTerminal;
  const ReportPageState& report = drawing.pages.reportState;
  // After a resize the cursor's line is brought into sight here too.
  const auto rows = static_cast<std::size_t>(reportRowsShown(grid));
  // Kept local, as the stored top is changed by keys and by opening, not by drawing. Only the
  // lines that fit from here on are worded.
  const std::size_t top = topInSight(report.top, report.cursor, rows);
  drawReportView(grid, reportLinesFrom(report.lines, top, rows), top, report.cursor);
}

// The key texts in reportKeys name this number, so the two must be changed together.
constexpr std::size_t pageStep = 20;

// The frame's number for a section of the report, or 0 for a line that belongs to none, on which
// Enter does nothing.
int sectionOf(ReportSection section) {
  switch (section) {
    case ReportSection::ships:
      return section::ships;
    case ReportSection::planets:
      return section::planets;
    case ReportSection::starbases:
      return section::starbases;
    case ReportSection::targets:
      return section::targets;
    case ReportSection::scores:
      return section::scores;
    case ReportSection::none:
      break;
  }
  return 0;
}

// What the report's keys act on: the frame's place (Enter changes it) and the page.
struct ReportKeyTarget {
  BrowseState& state;
  ReportPageState& report;
};

// Clamps to the last line, or to 0 without lines, so callers may pass a line past the end but
// never a negative step: line numbers are unsigned.
KeyAnswer moveCursorTo(ReportKeyTarget& target, std::size_t line) {
  ReportPageState& report = target.report;
  report.cursor = std::min(line, report.lines.count == 0 ? 0 : report.lines.count - 1);
  CellGrid size;  // as the page is drawn: at least 80 x 25
  // Only the size of this grid is set, as it serves just to ask reportRowsShown how many lines
  // fit.
  size.size = {std::max(target.state.terminalSize.width, screenColumns),
               std::max(target.state.terminalSize.height, screenRows)};
  report.top =
      topInSight(report.top, report.cursor, static_cast<std::size_t>(reportRowsShown(size)));
  return KeyAnswer::handled;
}
// Stops at 0 by itself: 0 - 1 would wrap to a huge number, which moveCursorTo would clamp to the
// last line.
KeyAnswer lineUp(ReportKeyTarget& target) {
  const std::size_t at = target.report.cursor;
  return moveCursorTo(target, at > 0 ? at - 1 : 0);
}
KeyAnswer lineDown(ReportKeyTarget& target) {
  return moveCursorTo(target, target.report.cursor + 1);
}
KeyAnswer stepUp(ReportKeyTarget& target) {
  const std::size_t at = target.report.cursor;
  return moveCursorTo(target, at > pageStep ? at - pageStep : 0);
}
KeyAnswer stepDown(ReportKeyTarget& target) {
  return moveCursorTo(target, target.report.cursor + pageStep);
}
KeyAnswer firstLine(ReportKeyTarget& target) {
  return moveCursorTo(target, 0);
}
KeyAnswer lastLine(ReportKeyTarget& target) {
  // One past the last line; moveCursorTo brings it back to the last.
  return moveCursorTo(target, target.report.lines.count);
}

// A line naming a record of this turn shows it; a gone record has none.
KeyAnswer showRecord(ReportKeyTarget& target) {
  ReportPageState& report = target.report;
  BrowseState& state = target.state;
  // Words the cursor's line again, since the page keeps no worded lines beyond the head.
  const std::vector<ReportLine> shown = reportLinesFrom(report.lines, report.cursor, 1);
  if (shown.empty()) return KeyAnswer::handled;
  const ReportLine& line = shown.front();
  const int sectionNumber = sectionOf(line.section);
  if (sectionNumber == 0 || !line.position) return KeyAnswer::handled;
  // Set before currentRecord is called, which gets the state alone and so has to find the new
  // section in it.
  state.currentSection = sectionNumber;
  // Positions count from 0 and records from 1, so position 4 is record 5. The scores section is
  // always opened at 1, whichever score line the cursor is on.
  currentRecord(state) =
      sectionNumber == section::scores ? 1 : static_cast<std::uint16_t>(*line.position + 1);
  // Makes the next openReport come back to this line, so the records of a report can be gone
  // through one by one.
  report.backFromRecord = true;
  return KeyAnswer::close;
}
KeyAnswer closeReport(ReportKeyTarget&) {
  return KeyAnswer::close;
}

// Answers the keys and, through reportKeyTable, lists them too. Letters are matched as given, so D
// and d each need an entry.
constexpr KeyLine<ReportKeyTarget> reportKeys[] = {
    {{{"\x18 \x19", "the cursor line up, down"},
      "Up, Down",
      "the cursor line up or down",
      "Move the cursor line up or down."},
     {{{{true, scan::up}, lineUp}, {{true, scan::down}, lineDown}}}},
    {{{"PgUp PgDn", "20 lines up, down"},
      "PgUp, PgDn",
      "the cursor line 20 lines up or down",
      "Move the cursor line 20 lines up or down."},
     {{{{true, scan::pageUp}, stepUp}, {{true, scan::pageDown}, stepDown}}}},
    {{{"Home End", "the first, the last line"},
      "Home, End",
      "the cursor to the first or the last line",
      "Move the cursor to the first or the last line."},
     {{{{true, scan::home}, firstLine}, {{true, scan::end}, lastLine}}}},
    {{{"Enter", "show the line's record"},
      "Enter",
      "on a line naming a record of this turn: closes the page and shows it in the frame (a "
      "gone record: nothing)",
      R"(On a line naming a record of this turn: close the page and show the record in
the frame; on a gone record nothing happens.)"},
     {{{{false, enterKey}, showRecord}, {{false, lineFeedKey}, showRecord}}}},
    {{{"Esc D q", "close, back to the frame"},
      "Esc, D, d, q",
      "closes the page; the frame is back as it was",
      "Close the page; the frame comes back as it was."},
     {{{{false, escapeKey}, closeReport},
       {{false, 'D'}, closeReport},
       {{false, 'd'}, closeReport},
       {{false, 'q'}, closeReport}}}},
};

// Every other key does nothing here.
KeyAnswer answerReport(const ViewContext&, BrowseState& state, BrowsePages& pages, Key key) {
  ReportKeyTarget target{state, pages.reportState};
  return answerKey(reportKeys, target, key).value_or(KeyAnswer::handled);
}

}  // namespace

RegisteredKeyTable reportKeyTable() {
  return {"Report page", "On the report page", "Keys on the report page",
          ".PP\nAny other key does nothing on the report page.\n", listedKeys(reportKeys)};
}

Page reportPage() {
  return Page{
      .wholeTerminal = true, .open = openReport, .draw = drawReport, .answer = answerReport};
}

}  // namespace quellmar
