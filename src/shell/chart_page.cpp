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

// What the chart's keys act on: the loaded turn, the frame's place (Enter changes
// it) and the chart.
struct ChartKeyTarget {
  const ViewContext& view;
  BrowseState& state;
  StarChartState& chart;
};

// The cursor's cell is another one: Tab starts again from none.
KeyAnswer cellChanged(ChartKeyTarget& target) {
  target.chart.cellChoice = -1;
  return KeyAnswer::handled;
}

KeyAnswer moveCursor(ChartKeyTarget& target, int columnsRight, int rowsUp) {
  ChartView& view = target.chart.view;
  view.cursor = movedCursor(view.cursor, view.zoomStep, columnsRight, rowsUp);
  return cellChanged(target);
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
  return cellChanged(target);
}
KeyAnswer zoomOut(ChartKeyTarget& target) {
  target.chart.view.zoomStep = zoomedOut(target.chart.view.zoomStep);
  return cellChanged(target);
}
KeyAnswer backToStart(ChartKeyTarget& target) {
  target.chart.view.cursor = target.chart.start.point;
  return cellChanged(target);
}
KeyAnswer toggleRings(ChartKeyTarget& target) {
  target.chart.ringsShown = !target.chart.ringsShown;
  return KeyAnswer::handled;
}
KeyAnswer toggleThreats(ChartKeyTarget& target) {
  target.chart.threatsShown = !target.chart.threatsShown;
  return KeyAnswer::handled;
}

KeyAnswer stepInCell(ChartKeyTarget& target, bool forward) {
  StarChartState& chart = target.chart;
  chart.cellChoice =
      steppedChoice(chart.cellChoice, cursorCellObjects(chart.view, chart.objects).size(), forward);
  return KeyAnswer::handled;
}
KeyAnswer nextInCell(ChartKeyTarget& target) {
  return stepInCell(target, true);
}
KeyAnswer previousInCell(ChartKeyTarget& target) {
  return stepInCell(target, false);
}

// The cursor onto the next or previous own ship or target, which the status line
// then shows first and Enter takes.
KeyAnswer jump(ChartKeyTarget& target, ChartObjectKind kind, bool forward) {
  StarChartState& chart = target.chart;
  const ResultData& result = target.view.result;
  std::uint16_t& from = kind == ChartObjectKind::ownShip ? chart.jumpedShip : chart.jumpedTarget;
  const std::uint16_t record = jumpedRecord(result, kind, from, forward);
  if (record == 0) return KeyAnswer::handled;
  from = record;
  if (kind == ChartObjectKind::ownShip) {
    const ShipRecord& ship = result.shipRecords[record - 1];
    chart.view.cursor = {ship.x, ship.y};
  } else {
    const TargetRecord& ship = result.targetRecords[record - 1];
    chart.view.cursor = {ship.x, ship.y};
  }
  chart.cellChoice = choiceOf(chart.view, chart.objects, kind, record);
  return KeyAnswer::handled;
}
KeyAnswer nextShip(ChartKeyTarget& target) {
  return jump(target, ChartObjectKind::ownShip, true);
}
KeyAnswer previousShip(ChartKeyTarget& target) {
  return jump(target, ChartObjectKind::ownShip, false);
}
KeyAnswer nextTarget(ChartKeyTarget& target) {
  return jump(target, ChartObjectKind::target, true);
}
KeyAnswer previousTarget(ChartKeyTarget& target) {
  return jump(target, ChartObjectKind::target, false);
}
KeyAnswer closeChart(ChartKeyTarget&) {
  return KeyAnswer::close;
}
// The object Tab chose, or else the first own planet or ship under the cursor,
// becomes the frame's record.
KeyAnswer select(ChartKeyTarget& target) {
  const auto selection =
      chartSelection(target.chart.view, target.chart.objects, target.chart.cellChoice);
  if (!selection) return KeyAnswer::handled;
  BrowseState& state = target.state;
  state.currentSection = selection->pick == ChartPick::ship     ? section::ships
                         : selection->pick == ChartPick::target ? section::targets
                                                                : section::planets;
  currentRecord(state) = selection->record;
  return KeyAnswer::close;
}

constexpr std::uint8_t tabKey = 9;
constexpr std::uint8_t shiftTabScanCode = 15;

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
    {{false, tabKey}, nextInCell},
    {{true, shiftTabScanCode}, previousInCell},
    {{false, 'R'}, toggleRings},
    {{false, 'r'}, toggleRings},
    {{false, 'T'}, toggleThreats},
    {{false, 't'}, toggleThreats},
    {{false, ']'}, nextShip},
    {{false, '['}, previousShip},
    {{false, '}'}, nextTarget},
    {{false, '{'}, previousTarget},
    {{false, enterKey}, select},
    {{false, lineFeedKey}, select},
    {{false, escapeKey}, closeChart},
    {{false, 'C'}, closeChart},
    {{false, 'c'}, closeChart},
    {{false, 'q'}, closeChart},
};

// Every other key does nothing here: the frame's keys wait until the chart closes.
KeyAnswer answerChart(const ViewContext& view, BrowseState& state, BrowsePages& pages, Key key) {
  ChartKeyTarget target{view, state, pages.chartState.chart};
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
  StarChartState& chart = pages.chartState.chart;
  const int keptZoomStep = chart.view.zoomStep;  // the step it was closed at, in this run
  chart = openStarChart(view.result, view.reference, view.settings.useXyplan, opening);
  chart.view.zoomStep = keptZoomStep;
  chart.plainGlyphs = state.plainGlyphs;
}

}  // namespace

Page chartPage() {
  return Page{.wholeTerminal = true, .open = openChart, .draw = drawChart, .answer = answerChart};
}

}  // namespace quellmar
