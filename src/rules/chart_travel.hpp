// Distance and travel time on the star chart: a ship moves warp squared light
// years a turn, so a distance d at warp w takes ceil(d / w²) turns. Points lie
// within the game's coordinates (words), as the chart's cursor and ships do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/chart_geometry.hpp"

namespace quellmar {

// Whole light years, rounded to the nearest as the location texts round them.
std::int64_t roundedDistance(ChartPoint from, ChartPoint to);

// Turns to cover the exact distance; nothing at warp 0, where the ship does not move.
std::optional<std::int64_t> turnsAtWarp(ChartPoint from, ChartPoint to, std::uint16_t warp);

// "142 LY, 3 turns at warp 7", "0 LY, 0 turns at warp 7", "142 LY, not moving".
std::string travelText(ChartPoint from, ChartPoint to, std::uint16_t warp);

// For a way not yet set out on: the fewest turns any engine's warp (1 to 9) needs,
// and the slowest warp that needs no more, which a player sets to spare fuel.
struct QuickestTravel {
  std::int64_t turns = 0;
  std::uint16_t slowestWarp = 1;
  friend bool operator==(const QuickestTravel&, const QuickestTravel&) = default;
};
QuickestTravel quickestTravel(ChartPoint from, ChartPoint to);

// "142 LY, 2 turns at warp 9", "60 LY, 1 turn at warp 8-9", "0 LY".
std::string quickestTravelText(ChartPoint from, ChartPoint to);

}  // namespace quellmar
