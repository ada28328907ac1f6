#include "shell/chart_page.hpp"

#include <memory>
#include <string>
#include <vector>

#include "rules/chart_history.hpp"
#include "rules/chart_status.hpp"
#include "screen/keyboard.hpp"
#include "shell/program_pages.hpp"

namespace quellmar {
namespace {

// Messages, combats and scores have no chart object of their own and fall to other.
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
  drawStarChart(*drawing.wholeTerminal, drawing.pages.chartState.chart, drawing.view.result,
                drawing.view.reference);
}

// What the chart's keys act on: the loaded turn, the frame's place (Enter changes
// it) and the chart.
struct ChartKeyTarget {
  const ViewContext& view;
  BrowseState& state;
  StarChartState& chart;
  const TurnSteps* steps;  // the kept turns, null when only one is loaded
  BrowsePages& pages;
};

// The cursor's cell is another one: Tab starts again from none.
KeyAnswer cellChanged(ChartKeyTarget& target) {
  target.chart.cellChoice = -1;
  return KeyAnswer::handled;
}

// Positive rowsUp means north, the way y grows, so up passes 1 and down passes -1. The zoom step
// goes along because it decides how many light years one cell covers.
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
  // Zooming changes which objects share the cursor's cell, so an old choice could point at a
  // different object.
  return cellChanged(target);
}
KeyAnswer zoomOut(ChartKeyTarget& target) {
  target.chart.view.zoomStep = zoomedOut(target.chart.view.zoomStep);
  return cellChanged(target);
}
KeyAnswer backToStart(ChartKeyTarget& target) {
  // Only the position goes back; the zoom step stays.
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
      tabbedChoice(chart.cellChoice, cursorCellObjects(chart.view, chart.objects).size(), forward);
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
// The object the way is measured to, else the cursor's position, becomes the
// origin: the way and the rings are from it now.
KeyAnswer measureFromHere(ChartKeyTarget& target) {
  StarChartState& chart = target.chart;
  setChartOrigin(chart, originAtCursor(chart.view, chart.objects, chart.cellChoice),
                 target.view.result, target.view.reference);
  return KeyAnswer::handled;
}
// What the kept turns before the one on show add, read one turn at a time so
// that a long history never holds more than one of them loaded. Of each turn only
// the ships and the targets are read: the turn's number comes with the steps.
void readChartHistory(StarChartState& chart, const TurnSteps& steps, const ResultData& shown) {
  constexpr auto drawn =
      static_cast<SectionSet>(sectionBit(table_entry::ships) | sectionBit(table_entry::targets));
  auto sightings = std::make_unique<ChartSightings>();
  std::unique_ptr<ResultData> scratch;
  std::string failure;
  const auto together = readingTogether(steps);
  for (std::size_t k = 0; k < steps.shown && k < keptTurnCount(steps); ++k) {
    // A turn that cannot be read adds nothing; the others still show.
    if (const ResultData* turn = peekTurn(steps, k, scratch, failure, drawn)) {
      addKeptTurn(*sightings, keptTurnNumber(steps, k), *turn);
    }
  }
  chart.history = chartHistory(*sightings, keptTurnNumber(steps, steps.shown), shown);
  chart.historyRead = true;
}

// Without a turn before the one on show there is no history to show.
KeyAnswer toggleHistory(ChartKeyTarget& target) {
  StarChartState& chart = target.chart;
  if (target.steps == nullptr) return KeyAnswer::handled;
  if (!chart.historyRead) readChartHistory(chart, *target.steps, target.view.result);
  if (!chart.history.kept) return KeyAnswer::handled;
  showChartHistory(chart, !chart.historyShown);
  chart.cellChoice = -1;  // the cell's objects may be others now
  return KeyAnswer::handled;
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
  // The frame has no record of a last-seen target in this turn: its history has.
  if (selection->pick == ChartPick::lastSeen) {
    const std::vector<LastSeenTarget>& seen = target.chart.history.lastSeen;
    if (selection->record < 1 || selection->record > seen.size()) return KeyAnswer::handled;
    const TargetRecord& ship = seen[selection->record - 1u].target;
    openTargetHistory(target.view, state, target.pages, ship.id, ship.hullType);
    return KeyAnswer::close;
  }
  state.currentSection = selection->pick == ChartPick::ship     ? section::ships
                         : selection->pick == ChartPick::target ? section::targets
                                                                : section::planets;
  currentRecord(state) = selection->record;
  return KeyAnswer::close;
}

constexpr std::uint8_t tabKey = 9;
// Shift-Tab arrives as a 0 followed by this code, which readKey turns into a Key with true; plain
// Tab is the single byte 9.
constexpr std::uint8_t shiftTabScanCode = 15;

// Each line is one line of the help page and carries the help texts of its keys.
constexpr KeyLine<ChartKeyTarget> chartKeys[] = {
    {{{"\x18\x19\x1B\x1A hjkl", "move the cursor a cell"},
      "Up, Down, Left, Right (k, j, h, l)",
      "the cursor one cell; up is north, where y grows",
      "Move the cursor one cell; up is north, where y grows."},
     {{{{true, scan::left}, left},
       {{false, 'h'}, left},
       {{true, scan::right}, right},
       {{false, 'l'}, right},
       {{true, scan::up}, up},
       {{false, 'k'}, up},
       {{true, scan::down}, down},
       {{false, 'j'}, down}}}},
    {{{"PgUp+PgDn-", "zoom in, out"},
      "PgUp or +, PgDn or -",
      "zoom in or out: a column covers 1, 2, 4, 8, 16, 32 or 64 light years, a row twice as "
      "many; the chart opens at 4, later at the step it closed at",
      R"(Zoom in or out: a column covers 1, 2, 4, 8, 16, 32 or 64 light years, a row
twice as many; the chart first opens at 4, then, during one run, at the step it
was closed at.)"},
     {{{{true, scan::pageUp}, zoomIn},
       {{false, '+'}, zoomIn},
       {{true, scan::pageDown}, zoomOut},
       {{false, '-'}, zoomOut}}}},
    {{{"Home", "back to where it opened"},
      "Home",
      "the cursor back to where the chart opened",
      "Bring the cursor back to where the chart opened."},
     {{{{true, scan::home}, backToStart}}}},
    {{{"Tab S-Tab", "next, previous in the cell"},
      "Tab, Shift-Tab",
      "the next or previous object of the cursor's cell, named first on the bottom row",
      R"text(Choose the next or previous object of the cursor's cell, round; the bottom row
then names the chosen one first, as
.BR "[2/3] Brass Lantern (ID 12)" ,
and measures the way to it.
With none chosen the cell's first object is named first already, so the first
.B Tab
chooses the second.
A move of the cursor or a zoom step starts again from none.)text"},
     {{{{false, tabKey}, nextInCell}, {{true, shiftTabScanCode}, previousInCell}}}},
    {{{"M", "make the chosen the origin"},
      "M (m)",
      "measures the way from the chosen object (or the cell's only one), else from the cursor's "
      "position",
      R"(Measure the way on the bottom row from now on from the chosen object, or the
cell's only object, or else from the cursor's position; R then draws the rings
of that ship or target.)"},
     {{{{false, 'M'}, measureFromHere}, {{false, 'm'}, measureFromHere}}}},
    {{{"Enter", "show the chosen one"},
      "Enter",
      "closes the chart and shows the chosen object in Ships, Planets or Targets, a last-seen "
      "target in its history (none chosen: the cell's first own ship or planet)",
      R"(Close the chart and show the chosen object: an own ship in Ships, an own planet
in Planets, a target in Targets, a target last seen in an earlier turn on its
history page, as H shows one in the frame (a planet that is not the player's has
no page: nothing happens).
With none chosen, the first own planet or ship of the cell in the bottom row's
order.)"},
     {{{{false, enterKey}, select}, {{false, lineFeedKey}, select}}}},
    {{{"R T", "reach rings, threats"},
      "R, T (r, t)",
      "show or hide the reach rings of the ship or target the way is from; the threats to own "
      "planets",
      R"(Show or hide the reach rings of the ship or target the way is measured from
.RB ( R ),
or the threats: the targets that can reach an own planet next turn
.RB ( T ).)"},
     {{{{false, 'R'}, toggleRings},
       {{false, 'r'}, toggleRings},
       {{false, 'T'}, toggleThreats},
       {{false, 't'}, toggleThreats}}}},
    {{{"H", "tracks, last-seen targets"},
      "H",
      "show or hide where own ships have been over the kept turns, and the targets last seen "
      "in an earlier one",
      R"(Show or hide the history overlay, given turns before the one shown: the own
ships' tracks over them and the targets last seen in them (STAR CHART).)"},
     {{{{false, 'H'}, toggleHistory}}}},
    {{{"] [  } {", "next, prev. ship, target"},
      "], [, }, {",
      "the cursor to the next or previous own ship (] [), or target (} {), in ID order",
      R"(Move the cursor to the next or previous own ship
.RB ( "] [" )
or target
.RB ( "} {" )
in ID order, round; the bottom row names it first and Enter takes it.)"},
     {{{{false, ']'}, nextShip},
       {{false, '['}, previousShip},
       {{false, '}'}, nextTarget},
       {{false, '{'}, previousTarget}}}},
    {{{"Esc C q", "close, back to the frame"},
      "Esc, C, c, q",
      "closes the chart; the frame is back as it was, every section on its record",
      "Close the chart; the frame comes back as it was."},
     {{{{false, escapeKey}, closeChart},
       {{false, 'C'}, closeChart},
       {{false, 'c'}, closeChart},
       {{false, 'q'}, closeChart}}}},
};

// Every other key does nothing here: the frame's keys wait until the chart closes.
KeyAnswer answerChart(const ViewContext& view, BrowseState& state, BrowsePages& pages, Key key) {
  ChartKeyTarget target{view, state, pages.chartState.chart, pages.steps, pages};
  return answerKey(chartKeys, target, key).value_or(KeyAnswer::handled);
}

// Sets the chart up on the current record of the current section.
void openChart(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  const SectionCursor& cursor = state.cursor;
  // The places in all four sections go along, whichever one is current.
  const ChartOpening opening{openedFrom(state.currentSection), recordOf(cursor, section::ships),
                             recordOf(cursor, section::planets),
                             recordOf(cursor, section::starbases),
                             recordOf(cursor, section::targets)};
  StarChartState& chart = pages.chartState.chart;
  // Saved before the next statement replaces the whole chart state; the zoom step and plainGlyphs
  // are put in afterwards for the same reason. Cursor, choice and toggles are not carried over.
  const int keptZoomStep = chart.view.zoomStep;  // the step it was closed at, in this run
  chart = openStarChart(view.result, view.reference, view.settings.useXyplan, opening);
  chart.view.zoomStep = keptZoomStep;
  chart.plainGlyphs = state.plainGlyphs;
}

}  // namespace

RegisteredKeyTable chartKeyTable() {
  return {"Star chart", "On the star chart", "Keys on the star chart",
          ".PP\nAny other key does nothing on the chart.\n", listedKeys(chartKeys)};
}

Page chartPage() {
  // wholeTerminal has to stay true, as it makes drawBrowsePass size the grid to the terminal and
  // hand it to drawChart.
  return Page{.wholeTerminal = true, .open = openChart, .draw = drawChart, .answer = answerChart};
}

}  // namespace quellmar
