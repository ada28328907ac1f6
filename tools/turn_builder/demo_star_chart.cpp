// The demo's star chart: 500 planets in the 1000 to 3000 square, as a real game's
// chart looks: a home cluster round the demo race's planets, a dozen other
// clusters, a thin field with empty voids, and planets on the chart's edges.
// Deterministic, so tests and figures can rely on it.
#include <array>
#include <cstdint>

#include "turn_builder/demo_parts.hpp"

namespace quellmar::builder {
namespace {

constexpr int chartLow = 1000;
constexpr int chartHigh = 3000;

struct Circle {
  int x, y, radius;
};

// The planets the demo's records stand on: own planets, the bases' planets, the
// planets ships and targets are at. They lie round (1500,1200).
struct FixedPlanet {
  std::uint16_t number;
  std::uint16_t x, y;
};
constexpr FixedPlanet fixedPlanets[] = {
    {23, 1500, 1200}, {17, 1462, 1231}, {41, 1548, 1172}, {58, 1421, 1148},  {64, 1590, 1262},
    {71, 1530, 1290}, {88, 1386, 1240}, {93, 1612, 1139}, {107, 1450, 1105}, {24, 1655, 1215},
    {42, 1540, 1110}, {65, 1352, 1300}, {90, 1580, 1330}, {130, 1700, 1180},
};

constexpr Circle clusters[] = {
    {1500, 1200, 170}, {2450, 1350, 120}, {2150, 2520, 160}, {1250, 2200, 110},
    {2700, 2150, 90},  {1800, 1750, 80},  {1150, 1550, 70},  {2600, 2800, 100},
    {1950, 1100, 60},  {2300, 1900, 120}, {1450, 2750, 90},  {2850, 1250, 60},
};

// Space the field leaves empty.
constexpr Circle voids[] = {{2000, 2250, 190}, {1200, 1880, 120}, {2580, 1620, 120}};

struct Random {
  std::uint32_t seed;
  int below(int limit) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(limit));
  }
  // Dense in the middle, thin at the rim: the mean of three draws.
  int around(int centre, int radius) {
    const int sum = below(2 * radius + 1) + below(2 * radius + 1) + below(2 * radius + 1);
    return centre - radius + sum / 3;
  }
};

bool inside(const Circle& circle, int x, int y) {
  const long dx = x - circle.x;
  const long dy = y - circle.y;
  return dx * dx + dy * dy <= long{circle.radius} * circle.radius;
}

int kept(int value) {
  return value < chartLow ? chartLow : value > chartHigh ? chartHigh : value;
}

struct Placement {
  std::array<StarChartEntry, planetNameCount>& chart;
  std::array<bool, planetNameCount> placed{};
  std::array<bool, planetNameCount> fixed{};

  // At least 7 light years from every planet placed so far, so that planets keep
  // apart on the chart at its closest zoom steps, and 15 from the records'
  // planets, so that a ship a few light years off its planet is still nearest it.
  bool roomAt(int x, int y) const {
    for (std::size_t n = 0; n < chart.size(); ++n) {
      if (!placed[n]) continue;
      const long dx = x - chart[n].x;
      const long dy = y - chart[n].y;
      if (dx * dx + dy * dy < (fixed[n] ? 225 : 49)) return false;
    }
    return true;
  }
  void put(std::size_t n, int x, int y) {
    chart[n - 1] = StarChartEntry{word(kept(x)), word(kept(y))};
    placed[n - 1] = true;
  }
};

// One place of the planet's kind: in a cluster, in the field outside the voids,
// or on one of the four edges (a few exactly on them).
void drawPlace(Random& random, int kind, int& x, int& y) {
  if (kind < 60) {
    const Circle& cluster = clusters[static_cast<std::size_t>(random.below(kind < 12 ? 1 : 12))];
    x = random.around(cluster.x, cluster.radius);
    y = random.around(cluster.y, cluster.radius);
    return;
  }
  if (kind < 88) {
    do {
      x = chartLow + random.below(chartHigh - chartLow + 1);
      y = chartLow + random.below(chartHigh - chartLow + 1);
    } while (inside(voids[0], x, y) || inside(voids[1], x, y) || inside(voids[2], x, y));
    return;
  }
  const int along = chartLow + random.below(chartHigh - chartLow + 1);
  const int inward = random.below(3) == 0 ? 0 : random.below(16);
  switch (random.below(4)) {
    case 0:
      x = chartLow + inward, y = along;
      break;
    case 1:
      x = chartHigh - inward, y = along;
      break;
    case 2:
      x = along, y = chartLow + inward;
      break;
    default:
      x = along, y = chartHigh - inward;
      break;
  }
}

}  // namespace

void fillDemoStarChart(ReferenceData& reference) {
  Placement placement{reference.starChart};
  for (const FixedPlanet& planet : fixedPlanets) {
    placement.put(planet.number, planet.x, planet.y);
    placement.fixed[planet.number - 1] = true;
  }
  Random random{4711};
  for (std::size_t n = 1; n <= planetNameCount; ++n) {
    if (placement.placed[n - 1]) continue;
    const int kind = random.below(100);
    int x = 0, y = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
      drawPlace(random, kind, x, y);
      if (placement.roomAt(kept(x), kept(y))) break;
    }
    placement.put(n, x, y);
  }
}

}  // namespace quellmar::builder
