// Where a point of the star chart is, in words: at, near or so many light years
// from the nearest planet.
#pragma once

#include <cstdint>

#include "data/reference_data.hpp"
#include "rules/bounded_text.hpp"

namespace quellmar {

// Planets nearer than this are named; a point farther from every planet names none.
inline constexpr std::int64_t farthestNamedDistance = 32767;

struct NearestPlanet {
  std::uint16_t planet = 0;  // 2 to 500; 0 when no planet is nearer than 32767
  double distance = 0;
  std::int64_t squaredDistance = 0;
};

double chartDistance(std::int32_t dx, std::int32_t dy);

// Planet 1 is never examined; of equally near planets the lowest-numbered wins.
// Coordinates are taken whole, as 32-bit numbers, so a point beyond the game's
// 16-bit range is still measured exactly.
NearestPlanet nearestPlanet(const ReferenceData& ref, std::int32_t px, std::int32_t py);

// "(px,py), " and where the point is: "at Name", "near Name" (within 3), "N LY from
// Name", or "no planet near".
BoundedText locationText(const ReferenceData& ref, std::int32_t px, std::int32_t py);

// The same text for a nearest planet already found (by nearestPlanet, or by the
// star chart index of star_chart_index.hpp, which finds the same planet).
BoundedText locationText(const ReferenceData& ref, std::int32_t px, std::int32_t py,
                         const NearestPlanet& nearest);

}  // namespace quellmar
