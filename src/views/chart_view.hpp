// The star chart page's state and its drawing into a page model of any size: the
// map over every row but the last, the status line on the last. Drawing knows no
// terminal; the size comes from the grid.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"
#include "rules/chart_objects.hpp"
#include "rules/chart_start.hpp"
#include "screen/display.hpp"

namespace quellmar {

struct StarChartState {
  ChartView view;  // cursor and zoom step; the map's size is that of the grid drawn in
  ChartStart start;
  ChartObjects objects;
  std::uint16_t courseShip = 0;  // the frame's current ship, whose course is drawn; 0 for none
  std::array<std::uint8_t, planetNameCount> labelLengths{};  // of each planet's name as shown
};

StarChartState openStarChart(const ResultData& result, const ReferenceData& reference,
                             bool useXyplan, const ChartOpening& opening);

// Buffers a drawing reuses, so that drawing again allocates nothing.
struct ChartScratch {
  std::vector<std::uint8_t> taken;  // by map cell: what a label must not cover
};

// The map on every row of the grid but the last, the status line on the last.
void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference, ChartScratch& scratch);
void drawStarChart(CellGrid& grid, const StarChartState& state, const ResultData& result,
                   const ReferenceData& reference);

}  // namespace quellmar
