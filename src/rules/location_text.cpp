#include "rules/location_text.hpp"

#include <cmath>

#include "rules/text.hpp"

namespace quellmar {

double chartDistance(std::int32_t dx, std::int32_t dy) {
  const double x = dx;
  const double y = dy;
  return std::sqrt(x * x + y * y);
}

NearestPlanet nearestPlanet(const ReferenceData& ref, std::int32_t px, std::int32_t py) {
  // Squared whole distances compare exactly as the distances do, and need no root.
  std::int64_t best = farthestNamedDistance * farthestNamedDistance;
  NearestPlanet nearest;
  for (std::size_t n = 2; n <= ref.starChart.size(); ++n) {
    const StarChartEntry& entry = ref.starChart[n - 1];
    const std::int64_t dx = std::int64_t{entry.x} - px;
    const std::int64_t dy = std::int64_t{entry.y} - py;
    const std::int64_t squared = dx * dx + dy * dy;
    if (squared < best) {
      best = squared;
      nearest.planet = static_cast<std::uint16_t>(n);
      nearest.squaredDistance = squared;
      nearest.distance =
          chartDistance(static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy));
    }
  }
  return nearest;
}

BoundedText locationText(const ReferenceData& ref, std::int32_t px, std::int32_t py) {
  BoundedText text = BoundedText("(") + numberText(px) + "," + numberText(py) + "), ";
  const NearestPlanet nearest = nearestPlanet(ref, px, py);
  if (nearest.planet == 0) return text + "no planet near";
  const BoundedText name = trimName(fieldText(ref.planetNames[nearest.planet - 1]));
  if (nearest.squaredDistance == 0) return text + "at " + name;
  if (nearest.squaredDistance <= 9) return text + "near " + name;
  return text + numberText(std::lround(nearest.distance)) + " LY from " + name;
}

}  // namespace quellmar
