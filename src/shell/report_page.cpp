#include "shell/report_page.hpp"

#include <algorithm>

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
  report = {};
  if (view.changes == nullptr || view.changes->oldTurn == nullptr) {
    report.lines = turnReportLines(view.result, view.reference, nullptr);
    return;
  }
  const TurnDiff diff =
      compareTurns({*view.changes->oldTurn, view.result, view.reference, view.settings, {}, {}});
  report.lines = turnReportLines(view.result, view.reference, &diff);
}

void drawReport(const PageDrawing& drawing) {
  CellGrid& grid = *drawing.wholeTerminal;
  if (grid.size.width < screenColumns || grid.size.height < screenRows) {
    resetGrid(grid, GridSize{});
  }
  const ReportPageState& report = drawing.pages.reportState;
  // After a resize the cursor's line is brought into sight here too.
  const std::size_t top =
      topInSight(report.top, report.cursor, static_cast<std::size_t>(reportRowsShown(grid)));
  drawReportView(grid, report.lines, top, report.cursor);
}

constexpr std::size_t pageStep = 20;

std::size_t movedCursor(const ReportPageState& report, Key key) {
  const std::size_t last = report.lines.empty() ? 0 : report.lines.size() - 1;
  const std::size_t at = report.cursor;
  switch (key.code) {
    case scan::up:
      return at > 0 ? at - 1 : 0;
    case scan::down:
      return std::min(at + 1, last);
    case scan::pageUp:
      return at > pageStep ? at - pageStep : 0;
    case scan::pageDown:
      return std::min(at + pageStep, last);
    case scan::home:
      return 0;
    case scan::end:
      return last;
    default:
      return at;
  }
}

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

// A line naming a record of this turn shows it; a gone record has none.
KeyAnswer showRecord(const ReportPageState& report, BrowseState& state) {
  if (report.cursor >= report.lines.size()) return KeyAnswer::handled;
  const ReportLine& line = report.lines[report.cursor];
  const int sectionNumber = sectionOf(line.section);
  if (sectionNumber == 0 || !line.position) return KeyAnswer::handled;
  state.currentSection = sectionNumber;
  currentRecord(state) =
      sectionNumber == section::scores ? 1 : static_cast<std::uint16_t>(*line.position + 1);
  return KeyAnswer::close;
}

// Every other key does nothing here.
KeyAnswer answerReport(const ViewContext&, BrowseState& state, BrowsePages& pages, Key key) {
  ReportPageState& report = pages.reportState;
  if (key.extended) {
    report.cursor = movedCursor(report, key);
    CellGrid size;  // as the page is drawn: at least 80 x 25
    size.size = {std::max(state.terminalSize.width, screenColumns),
                 std::max(state.terminalSize.height, screenRows)};
    report.top =
        topInSight(report.top, report.cursor, static_cast<std::size_t>(reportRowsShown(size)));
    return KeyAnswer::handled;
  }
  switch (key.code) {
    case escapeKey:
    case 'D':
    case 'd':
    case 'q':
      return KeyAnswer::close;
    case enterKey:
    case lineFeedKey:
      return showRecord(report, state);
    default:
      return KeyAnswer::handled;
  }
}

}  // namespace

Page reportPage() {
  return Page{
      .wholeTerminal = true, .open = openReport, .draw = drawReport, .answer = answerReport};
}

}  // namespace quellmar
