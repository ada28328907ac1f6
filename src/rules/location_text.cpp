#include "rules/location_text.hpp"

#include <cmath>
#include <string>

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
    }
  }
  // The root once, for the planet found, rather than at every nearer one on the way.
  if (nearest.planet != 0) {
    const StarChartEntry& entry = ref.starChart[nearest.planet - 1];
    nearest.distance = chartDistance(static_cast<std::int32_t>(std::int64_t{entry.x} - px),
                                     static_cast<std::int32_t>(std::int64_t{entry.y} - py));
  }
  return nearest;
}

BoundedText locationText(const ReferenceData& ref, std::int32_t px, std::int32_t py) {
  return locationText(ref, px, py, nearestPlanet(ref, px, py));
}

BoundedText locationText(const ReferenceData& ref, std::int32_t px, std::int32_t py,
                         const NearestPlanet& nearest) {
  // Appended in place: the comparison of two turns forms thousands of these.
  BoundedText text("(");
  text.append(std::to_string(px)).append(',').append(std::to_string(py)).append("), ");
  if (nearest.planet == 0) return text.append("no planet near");
  const PlanetName& field = ref.planetNames[nearest.planet - 1];
  const std::string_view name = trimmedName(std::string_view(field.data(), field.size()));
  if (nearest.squaredDistance == 0) return text.append("at ").append(name);
  if (nearest.squaredDistance <= 9) return text.append("near ").append(name);
  return text.append(std::to_string(std::lround(nearest.distance)))
      .append(" LY from ")
      .append(name);
}

}  // namespace quellmar
