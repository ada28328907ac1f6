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
// A last-seen target is one of the history overlay's: seen in a kept turn, not now.
enum class ChartObjectKind : std::uint8_t {
  planet,
  ownPlanet,
  ownStarbasePlanet,
  lastSeen,
  target,
  ownShip
};

inline bool winsCellOver(ChartObjectKind a, ChartObjectKind b) {
  return a > b;
}

struct ChartObject {
  ChartObjectKind kind = ChartObjectKind::planet;
  ChartPoint point;
  std::uint16_t number = 0;  // planet number, the ship's or target's record, the last-seen's place
  std::uint16_t planetRecord = 0;  // a planet's record in the Planets section, 0 for none
};

// Planets by number, then ships, then targets by record, then the last-seen
// targets: the status line's order.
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

// The overlay's last-seen targets join the objects, one for each point, numbered
// from 1 in their order; without points, the objects are the turn's again.
void setLastSeenObjects(ChartObjects& objects, const std::vector<ChartPoint>& lastSeen);

}  // namespace quellmar
