#include "shell/chart_page.hpp"

#include "rules/chart_status.hpp"
#include "screen/keyboard.hpp"
#include "views/chart_view.hpp"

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

void drawChart(const ViewContext& view, const BrowseState& state, CellGrid& grid,
               const KeyWaiting&) {
  // A terminal too small for the frame is too small for the chart: asking for
  // 80 x 25 makes the terminal show the size notice until it is large enough.
  if (grid.size.width < screenColumns || grid.size.height < screenRows) {
    resetGrid(grid, GridSize{});
  }
  drawStarChart(grid, state.chart, view.result, view.reference);
}

KeyAnswer moveCursor(BrowseState& state, int columnsRight, int rowsUp) {
  ChartView& view = state.chart.view;
  view.cursor = movedCursor(view.cursor, view.zoomStep, columnsRight, rowsUp);
  return KeyAnswer::handled;
}

KeyAnswer left(BrowseState& state) {
  return moveCursor(state, -1, 0);
}
KeyAnswer right(BrowseState& state) {
  return moveCursor(state, 1, 0);
}
KeyAnswer up(BrowseState& state) {
  return moveCursor(state, 0, 1);
}
KeyAnswer down(BrowseState& state) {
  return moveCursor(state, 0, -1);
}
KeyAnswer zoomIn(BrowseState& state) {
  state.chart.view.zoomStep = zoomedIn(state.chart.view.zoomStep);
  return KeyAnswer::handled;
}
KeyAnswer zoomOut(BrowseState& state) {
  state.chart.view.zoomStep = zoomedOut(state.chart.view.zoomStep);
  return KeyAnswer::handled;
}
KeyAnswer backToStart(BrowseState& state) {
  state.chart.view.cursor = state.chart.start.point;
  return KeyAnswer::handled;
}
KeyAnswer closeChart(BrowseState&) {
  return KeyAnswer::close;
}
// The first own planet or ship under the cursor becomes the frame's record.
KeyAnswer select(BrowseState& state) {
  const auto selection = chartSelection(state.chart.view, state.chart.objects);
  if (!selection) return KeyAnswer::handled;
  state.currentSection = selection->ship ? section::ships : section::planets;
  currentRecord(state) = selection->record;
  return KeyAnswer::close;
}

struct ChartKey {
  Key key;
  KeyAnswer (*act)(BrowseState&);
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
KeyAnswer answerChart(const ViewContext&, BrowseState& state, Key key) {
  for (const ChartKey& entry : chartKeys) {
    if (entry.key == key) return entry.act(state);
  }
  return KeyAnswer::handled;
}

void drawNothing(const ViewContext&, const BrowseState&, const KeyWaiting&) {}

}  // namespace

const Page& chartPage() {
  static const Page page{drawNothing, drawChart, answerChart};
  return page;
}

void openChartPage(const ViewContext& view, BrowseState& state) {
  const SectionCursor& cursor = state.cursor;
  const ChartOpening opening{openedFrom(state.currentSection), recordOf(cursor, section::ships),
                             recordOf(cursor, section::planets),
                             recordOf(cursor, section::starbases),
                             recordOf(cursor, section::targets)};
  state.chart = openStarChart(view.result, view.reference, view.settings.useXyplan, opening);
  state.openPage = &chartPage();
}

}  // namespace quellmar
