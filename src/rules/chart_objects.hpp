// What the star chart shows: every planet of the star chart (own ones and those
// with an own starbase told apart), the own ships and the targets, each with its
// game coordinates; and which of them wins a cell they share.
#pragma once

#include <cstdint>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"

namespace quellmar {

// In rising importance: where several share a cell, the most important is drawn.
enum class ChartObjectKind : std::uint8_t { planet, ownPlanet, ownStarbasePlanet, target, ownShip };

inline bool winsCellOver(ChartObjectKind a, ChartObjectKind b) {
  return a > b;
}

struct ChartObject {
  ChartObjectKind kind = ChartObjectKind::planet;
  ChartPoint point;
  std::uint16_t number = 0;        // planet number, or the ship's or target's record number
  std::uint16_t planetRecord = 0;  // a planet's record in the Planets section, 0 for none
};

// Planets by number, then ships, then targets by record: the status line's order.
struct ChartObjects {
  std::vector<ChartObject> items;
  // The same objects, the least important first; of equally important ones the
  // first in the status line's order comes last. Drawn in this order, each cell
  // ends up showing the object that wins it. The planets come first.
  std::vector<ChartObject> drawn;
  std::size_t drawnPlanets = 0;
  bool starChartLoaded = false;
};

// Without a star chart ("ignore") no planet has a position: ships and targets only.
ChartObjects collectChartObjects(const ResultData& result, const ReferenceData& reference,
                                 bool useXyplan);

}  // namespace quellmar
