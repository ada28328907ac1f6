/*
 * Checks the text that describes a point on the chart by its nearest planet, and the distance
 * measure behind it. Each test starts from a chart with all planets in a far corner, places the
 * few it needs, and compares whole texts for a table of points. The cases sit on the edges: where
 * "near" ends, equal distances, the greatest distance that still names a planet, and coordinates
 * beyond 16 bits.
 */
#include "rules/location_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using builder::chars;

// Every planet far off in a corner unless a test places it.
std::unique_ptr<ReferenceData> emptyChart() {
  // New reference data holds zeros, which would put every planet at (0,0), within reach of many
  // tested points. At (60000,60000) the unplaced ones are never the nearest within range.
  auto ref = std::make_unique<ReferenceData>();
  for (StarChartEntry& entry : ref->starChart) entry = {60000, 60000};
  return ref;
}

// Takes the planet's number, counted from 1, and writes entry planet - 1 of both tables. The pad
// character lets a test fill the name's rest with NULs instead of blanks.
void place(ReferenceData& ref, std::size_t planet, std::uint16_t x, std::uint16_t y,
           const char* name, char pad = ' ') {
  ref.starChart[planet - 1] = {x, y};
  ref.planetNames[planet - 1] = chars<20>(name, pad);
}

struct LocationCase {
  std::int32_t x;
  std::int32_t y;
  std::string text;
};

void expectLocations(const ReferenceData& ref, std::initializer_list<LocationCase> cases) {
  for (const LocationCase& c : cases) {
    EXPECT_EQ(locationText(ref, c.x, c.y).str(), c.text) << c.x << "," << c.y;
  }
}

TEST(ChartDistance, IsTheLengthOfTheDifference) {
  EXPECT_EQ(chartDistance(0, 0), 0.0);
  EXPECT_EQ(chartDistance(3, 4), 5.0);
  EXPECT_EQ(chartDistance(-3, -4), 5.0);
  EXPECT_DOUBLE_EQ(chartDistance(3, 1), std::sqrt(10.0));
  // Each square is 2^30 and their sum 2^31, one more than a signed 32-bit integer holds, so the
  // sum needs a wider type.
  EXPECT_DOUBLE_EQ(chartDistance(-32768, -32768), 32768.0 * std::sqrt(2.0));
}

TEST(LocationText, AtNearAndLightYearsFromTheNearestPlanet) {
  auto ref = emptyChart();
  place(*ref, 7, 950, 870, "Alpha");
  // Up to a distance of 3 the text says "near". Beyond that the distance is rounded to whole light
  // years, so 3.16 reads as 3 LY and 104.69 as 105 LY.
  expectLocations(*ref, {
                            {950, 870, "(950,870), at Alpha"},
                            {953, 870, "(953,870), near Alpha"},
                            {952, 872, "(952,872), near Alpha"},         // 2.83
                            {953, 871, "(953,871), 3 LY from Alpha"},    // 3.16
                            {850, 839, "(850,839), 105 LY from Alpha"},  // 104.69
                            {950, 1000, "(950,1000), 130 LY from Alpha"},
                        });
}

TEST(LocationText, PlanetOneIsNeverChosenAndTiesGoToTheLowerNumber) {
  auto ref = emptyChart();
  place(*ref, 1, 950, 870, "Firstling");
  place(*ref, 7, 960, 870, "Alpha");
  place(*ref, 12, 100, 90, "Twelfth Moon");
  place(*ref, 9, 100, 110, "Ninth", '\0');
  place(*ref, 300, 100, 90, "Late Twin");  // as near as 12, higher number
  // Planet 1 lies exactly on the first point, yet Alpha, 10 away, is named. From (100,100) planets
  // 9, 12 and 300 are all 10 away and 9 wins; from (100,91) planets 12 and 300 are both 1 away and
  // 12 wins.
  expectLocations(*ref, {
                            {950, 870, "(950,870), 10 LY from Alpha"},
                            {100, 100, "(100,100), 10 LY from Ninth"},
                            {100, 91, "(100,91), near Twelfth Moon"},
                        });
}

TEST(LocationText, NoPlanetNearerThan32767NamesNone) {
  auto ref = emptyChart();
  place(*ref, 2, 0, 0, "Rim");
  // The limit itself is excluded: 32766 still names Rim, 32767 does not.
  expectLocations(*ref, {
                            {32766, 0, "(32766,0), 32766 LY from Rim"},
                            {32767, 0, "(32767,0), no planet near"},
                            {-32768, -32768, "(-32768,-32768), no planet near"},
                        });
  // Planet 0 stands for no planet, which works because the numbers start at 1.
  EXPECT_EQ(nearestPlanet(*ref, 32767, 0).planet, 0);
}

TEST(LocationText, PointsBeyondSixteenBitsAreMeasuredWhole) {
  // A destination is a position plus an offset and can leave the 16-bit range; the
  // chart's own coordinates reach 65535.
  auto ref = emptyChart();
  place(*ref, 2, 65535, 65535, "Far Corner");
  // 98301 - 65535 is 32766, just inside the limit, and one step further is outside. Cut to signed
  // 16 bits, 98301 would become 32765 and 65535 would become -1, and both the distance and the
  // printed point would be wrong.
  expectLocations(*ref, {
                            {98301, 65535, "(98301,65535), 32766 LY from Far Corner"},
                            {98302, 65535, "(98302,65535), no planet near"},
                            {65535, 65535, "(65535,65535), at Far Corner"},
                            {-32768, 0, "(-32768,0), no planet near"},
                        });
}

}  // namespace
}  // namespace quellmar
