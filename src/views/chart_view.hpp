// The star chart page's state and its drawing into a page model of any size: the
// map over every row but the last, the status line on the last; while the rings
// of a target show, the own planets it reaches on a line of their own above it. Drawing knows no
// terminal; the size comes from the grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"
#include "rules/chart_history.hpp"
#include "rules/chart_objects.hpp"
#include "rules/chart_origin.hpp"
#include "rules/chart_reach.hpp"
#include "rules/chart_start.hpp"
#include "rules/chart_status.hpp"
#include "screen/display.hpp"

namespace quellmar {

struct StarChartState {
  ChartView view;    // cursor and zoom step; the map's size is that of the grid drawn in
  ChartStart start;  // where it opened: Home goes back there
  ChartFrom origin;  // what the way is measured from, and whose rings R draws
  ChartObjects objects;
  std::uint16_t courseShip = 0;  // the frame's current ship, whose course is drawn; 0 for none
  std::array<std::uint8_t, planetNameCount> labelLengths{};  // of each planet's name as shown
  std::vector<ChartThreat> threats;                          // worked out once, as the objects are
  std::vector<ChartThreat> lastSeenThreats;  // of the history's targets last seen, while H shows
  ChartReach reach;                          // of the origin, worked out when it is set
  bool plainGlyphs = false;        // the terminal shows ASCII only: the looks' ASCII glyphs
  bool ringsShown = false;         // R: the reach of the ship or target it opened on
  bool threatsShown = false;       // T: the targets that reach an own planet next turn
  bool historyShown = false;       // H: the own ships' tracks and the last-seen targets
  ChartHistory history;            // of the kept turns, read when H is first pressed
  bool historyRead = false;        // `history` is read: once each time the chart opens
  int cellChoice = -1;             // Tab's object in the cursor's cell, -1 for none
  std::uint16_t jumpedShip = 0;    // the record ] and [ went to last (or it opened on)
  std::uint16_t jumpedTarget = 0;  // the same for } and {
};

StarChartState openStarChart(const ResultData& result, const ReferenceData& reference,
                             bool useXyplan, const ChartOpening& opening);

// Shows the history overlay of `state.history`, its last-seen targets among the
// objects, or hides it again.
void showChartHistory(StarChartState& state, bool shown);

// The way is measured from `origin` from now on.
void setChartOrigin(StarChartState& state, const ChartFrom& origin, const ResultData& result,
                    const ReferenceData& reference);

// Buffers a drawing reuses, so that drawing again allocates nothing.
struct ChartScratch {
  std::vector<std::uint8_t> taken;  // by map cell: what a label must not cover
  std::vector<std::uint8_t> kinds;  // by map cell: a bit for each kind of object in it
  std::vector<ChartCell> cells;     // of a ring or a line
};

// The map on every row of the grid but the last (and the reach line's), the
// status line on the last.
void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference, ChartScratch& scratch);
void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference);

}  // namespace quellmar
