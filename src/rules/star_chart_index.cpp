#include "rules/star_chart_index.hpp"

#include <algorithm>
#include <numeric>

namespace quellmar {

StarChartIndex indexStarChart(const ReferenceData& ref) {
  StarChartIndex index;
  std::iota(index.byX.begin(), index.byX.end(), std::uint16_t{2});
  std::stable_sort(index.byX.begin(), index.byX.end(), [&](std::uint16_t a, std::uint16_t b) {
    return ref.starChart[a - 1].x < ref.starChart[b - 1].x;
  });
  return index;
}

NearestPlanet nearestPlanet(const ReferenceData& ref, const StarChartIndex& index, std::int32_t px,
                            std::int32_t py) {
  // As the plain scan: only a planet nearer than the limit counts, and of equally
  // near ones the lowest-numbered.
  std::int64_t best = farthestNamedDistance * farthestNamedDistance;
  NearestPlanet nearest;
  const auto consider = [&](std::uint16_t n) {
    const StarChartEntry& entry = ref.starChart[n - 1];
    const std::int64_t dx = std::int64_t{entry.x} - px;
    const std::int64_t dy = std::int64_t{entry.y} - py;
    const std::int64_t squared = dx * dx + dy * dy;
    if (squared < best || (squared == best && nearest.planet != 0 && n < nearest.planet)) {
      best = squared;
      nearest.planet = n;
      nearest.squaredDistance = squared;
    }
  };
  // A planet whose x alone lies farther than the best found cannot be nearer, nor
  // can any beyond it; one exactly as far may still tie and win by its number.
  const auto farInX = [&](std::uint16_t n) {
    const std::int64_t dx = std::int64_t{ref.starChart[n - 1].x} - px;
    return dx * dx > best;
  };
  const auto first = std::lower_bound(
      index.byX.begin(), index.byX.end(), px,
      [&](std::uint16_t n, std::int32_t x) { return std::int32_t{ref.starChart[n - 1].x} < x; });
  for (auto right = first; right != index.byX.end() && !farInX(*right); ++right) consider(*right);
  for (auto left = first; left != index.byX.begin() && !farInX(*(left - 1)); --left)
    consider(*(left - 1));
  // The root once, for the planet found, from the same whole differences.
  if (nearest.planet != 0) {
    const StarChartEntry& entry = ref.starChart[nearest.planet - 1];
    nearest.distance = chartDistance(static_cast<std::int32_t>(std::int64_t{entry.x} - px),
                                     static_cast<std::int32_t>(std::int64_t{entry.y} - py));
  }
  return nearest;
}

}  // namespace quellmar
