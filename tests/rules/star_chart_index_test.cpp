// The indexed search finds exactly the planet the plain scan finds, on charts made
// to hold ties (planets on one spot, at equal distances, on one x) and points far
// off the chart, at and beyond the limit of 32767.
#include "rules/star_chart_index.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace quellmar {
namespace {

void expectSameAsScan(const ReferenceData& ref, std::int32_t x, std::int32_t y) {
  static StarChartIndex index;
  index = indexStarChart(ref);
  const NearestPlanet plain = nearestPlanet(ref, x, y);
  const NearestPlanet indexed = nearestPlanet(ref, index, x, y);
  ASSERT_EQ(indexed.planet, plain.planet) << x << "," << y;
  ASSERT_EQ(indexed.squaredDistance, plain.squaredDistance) << x << "," << y;
  ASSERT_EQ(indexed.distance, plain.distance) << x << "," << y;
}

TEST(StarChartIndex, FindsWhatThePlainScanFinds) {
  std::mt19937 random(20261223);
  for (int chart = 0; chart < 40; ++chart) {
    auto ref = std::make_unique<ReferenceData>();
    // Small ranges make many planets share a spot, an x or a distance.
    const int spread = chart % 4 == 0 ? 8 : chart % 4 == 1 ? 60 : 3000;
    std::uniform_int_distribution<int> coordinate(1000, 1000 + spread);
    for (StarChartEntry& entry : ref->starChart)
      entry = {static_cast<std::uint16_t>(coordinate(random)),
               static_cast<std::uint16_t>(coordinate(random))};
    if (chart == 5) ref->starChart[0] = {1500, 1500};  // planet 1 is never named
    const StarChartIndex index = indexStarChart(*ref);
    std::uniform_int_distribution<int> point(-2000, 6000);
    for (int p = 0; p < 400; ++p) {
      const std::int32_t x = point(random);
      const std::int32_t y = point(random);
      const NearestPlanet plain = nearestPlanet(*ref, x, y);
      const NearestPlanet indexed = nearestPlanet(*ref, index, x, y);
      ASSERT_EQ(indexed.planet, plain.planet) << chart << ": " << x << "," << y;
      ASSERT_EQ(indexed.squaredDistance, plain.squaredDistance) << chart << ": " << x << "," << y;
      ASSERT_EQ(indexed.distance, plain.distance) << chart << ": " << x << "," << y;
    }
  }
}

TEST(StarChartIndex, TiesAndTheLimit) {
  auto ref = std::make_unique<ReferenceData>();
  for (StarChartEntry& entry : ref->starChart) entry = {60000, 60000};
  ref->starChart[9] = {100, 100};  // planet 10
  ref->starChart[3] = {100, 100};  // planet 4, on the same spot: it wins
  ref->starChart[6] = {106, 100};  // planet 7 and planet 30 at equal distance from 103
  ref->starChart[29] = {100, 106};
  for (auto [x, y] : {std::pair{100, 100},
                      {103, 100},
                      {103, 103},
                      {200, 300},
                      {60000, 60000},
                      {60000 - 32767, 60000},
                      {60000 - 32766, 60000},
                      {-70000, 90000}})
    expectSameAsScan(*ref, x, y);
}

}  // namespace
}  // namespace quellmar
