// Distance and turns at warp: ceil(d / w²) turns for a distance d at warp w.
#include "rules/chart_travel.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quellmar {
namespace {

struct TravelCase {
  ChartPoint to;
  std::uint16_t warp;
  std::string text;
};

TEST(ChartTravel, DistanceAndTurnsAtWarp) {
  const ChartPoint ship{1500, 1200};
  const TravelCase cases[] = {
      {{1600, 1200}, 1, "100 LY, 100 turns at warp 1"},
      {{1600, 1200}, 9, "100 LY, 2 turns at warp 9"},
      {{1600, 1200}, 0, "100 LY, not moving"},
      {{1500, 1200}, 9, "0 LY, 0 turns at warp 9"},
      {{1500, 1200}, 0, "0 LY, not moving"},
      {{1581, 1200}, 9, "81 LY, 1 turn at warp 9"},   // exactly one turn's way
      {{1581, 1201}, 9, "81 LY, 2 turns at warp 9"},  // 81.006: a little more
      {{1503, 1204}, 1, "5 LY, 5 turns at warp 1"},   // 3, 4, 5
      {{1501, 1201}, 1, "1 LY, 2 turns at warp 1"},   // 1.41 rounds down, needs 2
      {{1502, 1202}, 2, "3 LY, 1 turn at warp 2"},    // 2.83 rounds up
      {{0, 0}, 7, "1921 LY, 40 turns at warp 7"},     // 1920.9 at 49 a turn
      {{65535, 65535}, 65535, "90772 LY, 1 turn at warp 65535"},
  };
  for (const TravelCase& c : cases) {
    EXPECT_EQ(travelText(ship, c.to, c.warp), c.text) << c.to.x << "," << c.to.y;
  }
}

TEST(ChartTravel, TurnsAreExactAtEveryWholeBoundary) {
  // d = k x w² exactly: k turns; one more light year: k + 1.
  for (std::uint16_t warp = 1; warp <= 9; ++warp) {
    const std::int32_t perTurn = warp * warp;
    for (std::int32_t k = 1; k <= 30; ++k) {
      EXPECT_EQ(turnsAtWarp({0, 0}, {k * perTurn, 0}, warp), k);
      EXPECT_EQ(turnsAtWarp({0, 0}, {k * perTurn + 1, 0}, warp), k + 1);
    }
  }
  EXPECT_FALSE(turnsAtWarp({0, 0}, {5, 0}, 0).has_value());
}

TEST(ChartTravel, TheQuickestWayAtTheSlowestWarpThatTakesNoLonger) {
  const ChartPoint from{1500, 1200};
  const std::pair<ChartPoint, const char*> cases[] = {
      {{1500, 1200}, "0 LY"},
      {{1501, 1200}, "1 LY, 1 turn at warp 1-9"},
      {{1504, 1200}, "4 LY, 1 turn at warp 2-9"},    // exactly warp 2's way
      {{1504, 1201}, "4 LY, 1 turn at warp 3-9"},    // 4.12: a little more
      {{1581, 1200}, "81 LY, 1 turn at warp 9"},     // exactly warp 9's
      {{1582, 1200}, "82 LY, 2 turns at warp 7-9"},  // 2 x 49 = 98 will do
      {{1600, 1200}, "100 LY, 2 turns at warp 8-9"},
      {{1804, 1200}, "304 LY, 4 turns at warp 9"},  // 4 x 64 falls short
      {{0, 0}, "1921 LY, 24 turns at warp 9"},
  };
  for (const auto& [to, text] : cases) {
    EXPECT_EQ(quickestTravelText(from, to), text) << to.x << "," << to.y;
  }
  EXPECT_EQ(quickestTravel(from, {1582, 1200}), (QuickestTravel{2, 7}));
}

}  // namespace
}  // namespace quellmar
