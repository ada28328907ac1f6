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

}  // namespace quellmar
