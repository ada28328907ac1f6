// The star chart ordered by x, so that the nearest planet to a point is found by
// looking only at the planets whose x is near enough, instead of all 499. For a
// program that asks for many points of one chart (the comparison of two turns).
#pragma once

#include <array>
#include <cstdint>

#include "data/reference_data.hpp"
#include "rules/location_text.hpp"

namespace quellmar {

struct StarChartIndex {
  std::array<std::uint16_t, planetNameCount - 1> byX{};  // planets 2 to 500, by x, then number
};

StarChartIndex indexStarChart(const ReferenceData& ref);

// Exactly what nearestPlanet(ref, px, py) finds, ties to the lowest number included.
NearestPlanet nearestPlanet(const ReferenceData& ref, const StarChartIndex& index, std::int32_t px,
                            std::int32_t py);

}  // namespace quellmar
