#include "shell/chart_page.hpp"

#include "rules/chart_status.hpp"
#include "screen/keyboard.hpp"
#include "shell/program_pages.hpp"

namespace quellmar {
namespace {

ChartOpenedFrom openedFrom(int sectionNumber) {
  switch (sectionNumber) {
    case section::ships:
      return ChartOpenedFrom::ships;
    case section::planets:
      return ChartOpenedFrom::planets;
    case section::starbases:
      return ChartOpenedFrom::starbases;
    case section::targets:
      return ChartOpenedFrom::targets;
    default:
      return ChartOpenedFrom::other;
  }
}

void drawChart(const PageDrawing& drawing) {
  CellGrid& grid = *drawing.wholeTerminal;
  // A terminal too small for the frame is too small for the chart: asking for
  // 80 x 25 makes the terminal show the size notice until it is large enough.
  if (grid.size.width < screenColumns || grid.size.height < screenRows) {
    resetGrid(grid, GridSize{});
  }
  drawStarChart(grid, drawing.pages.chartState.chart, drawing.view.result, drawing.view.reference);
}

// What the chart's keys act on: the frame's place (Enter changes it) and the chart.
struct ChartKeyTarget {
  BrowseState& state;
  StarChartState& chart;
};

KeyAnswer moveCursor(ChartKeyTarget& target, int columnsRight, int rowsUp) {
  ChartView& view = target.chart.view;
  view.cursor = movedCursor(view.cursor, view.zoomStep, columnsRight, rowsUp);
  return KeyAnswer::handled;
}

KeyAnswer left(ChartKeyTarget& target) {
  return moveCursor(target, -1, 0);
}
KeyAnswer right(ChartKeyTarget& target) {
  return moveCursor(target, 1, 0);
}
KeyAnswer up(ChartKeyTarget& target) {
  return moveCursor(target, 0, 1);
}
KeyAnswer down(ChartKeyTarget& target) {
  return moveCursor(target, 0, -1);
}
KeyAnswer zoomIn(ChartKeyTarget& target) {
  target.chart.view.zoomStep = zoomedIn(target.chart.view.zoomStep);
  return KeyAnswer::handled;
}
KeyAnswer zoomOut(ChartKeyTarget& target) {
  target.chart.view.zoomStep = zoomedOut(target.chart.view.zoomStep);
  return KeyAnswer::handled;
}
KeyAnswer backToStart(ChartKeyTarget& target) {
  target.chart.view.cursor = target.chart.start.point;
  return KeyAnswer::handled;
}
KeyAnswer closeChart(ChartKeyTarget&) {
  return KeyAnswer::close;
}
// The first own planet or ship under the cursor becomes the frame's record.
KeyAnswer select(ChartKeyTarget& target) {
  const auto selection = chartSelection(target.chart.view, target.chart.objects);
  if (!selection) return KeyAnswer::handled;
  BrowseState& state = target.state;
  state.currentSection = selection->pick == ChartPick::ship     ? section::ships
                         : selection->pick == ChartPick::target ? section::targets
                                                                : section::planets;
  currentRecord(state) = selection->record;
  return KeyAnswer::close;
}

struct ChartKey {
  Key key;
  KeyAnswer (*act)(ChartKeyTarget&);
};

constexpr ChartKey chartKeys[] = {
    {{true, scan::left}, left},
    {{false, 'h'}, left},
    {{true, scan::right}, right},
    {{false, 'l'}, right},
    {{true, scan::up}, up},
    {{false, 'k'}, up},
    {{true, scan::down}, down},
    {{false, 'j'}, down},
    {{true, scan::pageUp}, zoomIn},
    {{false, '+'}, zoomIn},
    {{true, scan::pageDown}, zoomOut},
    {{false, '-'}, zoomOut},
    {{true, scan::home}, backToStart},
    {{false, enterKey}, select},
    {{false, lineFeedKey}, select},
    {{false, escapeKey}, closeChart},
    {{false, 'C'}, closeChart},
    {{false, 'c'}, closeChart},
    {{false, 'q'}, closeChart},
};

// Every other key does nothing here: the frame's keys wait until the chart closes.
KeyAnswer answerChart(const ViewContext&, BrowseState& state, BrowsePages& pages, Key key) {
  ChartKeyTarget target{state, pages.chartState.chart};
  for (const ChartKey& entry : chartKeys) {
    if (entry.key == key) return entry.act(target);
  }
  return KeyAnswer::handled;
}

// Sets the chart up on the current record of the current section.
void openChart(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  const SectionCursor& cursor = state.cursor;
  const ChartOpening opening{openedFrom(state.currentSection), recordOf(cursor, section::ships),
                             recordOf(cursor, section::planets),
                             recordOf(cursor, section::starbases),
                             recordOf(cursor, section::targets)};
  pages.chartState.chart =
      openStarChart(view.result, view.reference, view.settings.useXyplan, opening);
}

}  // namespace

Page chartPage() {
  return Page{.wholeTerminal = true, .open = openChart, .draw = drawChart, .answer = answerChart};
}

}  // namespace quellmar
