// What the chart's way is measured from and to: the origin it opened on or that M
// made, the object Tab chose or the cell's only one, and the way's text.
#include "rules/chart_origin.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using builder::chars;

// Ship 1 "Brass Lantern" at (1500,1200), warp 9; ship 2 without a name at (1400,1200),
// warp 0; target 1 "Salt Widow" at (1600,1200), warp 0; target 2 "Black Tithe" at
// (1700,1200), warp 6. Planet 9 "Alpha" at (1587,1201), planet 10 "Beta" at
// (1300,1300) with the planet record 1 and the base; the rest far off.
struct WayTurn : testing::ViewFixture {
  WayTurn() {
    for (StarChartEntry& entry : reference->starChart) entry = {9000, 9000};
    reference->starChart[8] = {1587, 1201};
    reference->planetNames[8] = chars<20>("Alpha");
    reference->starChart[9] = {1300, 1300};
    reference->planetNames[9] = chars<20>("Beta");
    result->planetCount = 1;
    result->planetRecords[0].planetId = 10;
    result->turnInfo.player = 3;
    result->planetRecords[0].owner = 3;
    result->starbaseCount = 1;
    result->starbaseRecords[0].planetId = 10;
    result->shipCount = 2;
    result->shipRecords[0].id = 12;
    result->shipRecords[0].name = chars<20>("Brass Lantern");
    result->shipRecords[0].x = 1500;
    result->shipRecords[0].y = 1200;
    result->shipRecords[0].warp = 9;
    result->shipRecords[1].id = 31;
    result->shipRecords[1].x = 1400;
    result->shipRecords[1].y = 1200;
    result->targetCount = 2;
    result->targetRecords[0] = TargetRecord{227, 5, 0, 1600, 1200, 1, 0, chars<20>("Salt Widow")};
    result->targetRecords[1] = TargetRecord{214, 5, 6, 1700, 1200, 1, 0, chars<20>("Black Tithe")};
  }
  ChartObjects objects() const { return collectChartObjects(*result, *reference, true); }
  std::string way(const ChartFrom& origin, ChartPoint cursor, int choice = -1) const {
    const ChartView view{cursor, openingZoomStep, 80, 24};
    const ChartObjects all = objects();
    return wayText(origin, view, all, cursorCellObjects(view, all), choice, *result, *reference);
  }
};

constexpr ChartFrom ship1{ChartFromKind::ship, {1500, 1200}, 1};

TEST(ChartOrigin, WhatTheChartOpenedOnIsTheFirstOrigin) {
  WayTurn turn;
  const std::pair<ChartStart, ChartFrom> cases[] = {
      {{{1500, 1200}, 1, ChartOrigin::ship, 1}, ship1},
      {{{1600, 1200}, 0, ChartOrigin::target, 1}, {ChartFromKind::target, {1600, 1200}, 1}},
      {{{1300, 1300}, 0, ChartOrigin::planet, 1}, {ChartFromKind::planet, {1300, 1300}, 10}},
      {{{1300, 1300}, 0, ChartOrigin::starbase, 1}, {ChartFromKind::planet, {1300, 1300}, 10}},
      // A record beyond the section's count names no planet.
      {{{1300, 1300}, 0, ChartOrigin::planet, 2}, {ChartFromKind::planet, {1300, 1300}, 0}},
      {{{2000, 2000}, 0, ChartOrigin::none, 0}, {ChartFromKind::none, {2000, 2000}, 0}},
  };
  for (const auto& [start, origin] : cases) {
    EXPECT_EQ(originOfStart(start, *turn.result), origin) << static_cast<int>(start.origin);
  }
}

TEST(ChartOrigin, MTakesTheChosenOrOnlyObjectElseTheCursorsPosition) {
  WayTurn turn;
  turn.result->targetRecords[1].x = 1586;  // Black Tithe into Alpha's cell, at (1586,1200)
  const ChartObjects objects = turn.objects();
  struct Case {
    ChartPoint cursor;
    int choice;
    ChartFrom origin;
  };
  const Case cases[] = {
      {{1500, 1201}, -1, {ChartFromKind::ship, {1500, 1200}, 1}},  // alone in its cell
      {{1600, 1200}, -1, {ChartFromKind::target, {1600, 1200}, 1}},
      {{1300, 1297}, -1, {ChartFromKind::planet, {1300, 1300}, 10}},
      {{1586, 1200}, -1, {ChartFromKind::point, {1586, 1200}, 0}},  // two, none chosen
      {{1586, 1200}, 0, {ChartFromKind::planet, {1587, 1201}, 9}},
      {{1586, 1200}, 1, {ChartFromKind::target, {1586, 1200}, 2}},
      {{1586, 1200}, 2, {ChartFromKind::point, {1586, 1200}, 0}},   // past the cell's objects
      {{1550, 1250}, -1, {ChartFromKind::point, {1550, 1250}, 0}},  // an empty cell
  };
  for (const Case& c : cases) {
    const ChartView view{c.cursor, openingZoomStep, 80, 24};
    EXPECT_EQ(originAtCursor(view, objects, c.choice), c.origin)
        << c.cursor.x << "," << c.cursor.y << " " << c.choice;
  }
}

TEST(ChartOrigin, TheWayNamesItsOriginAndEndsAtTheObjectNotTheGridPoint) {
  WayTurn turn;
  const ChartFrom salt{ChartFromKind::target, {1600, 1200}, 1};
  const ChartFrom tithe{ChartFromKind::target, {1700, 1200}, 2};
  const ChartFrom unnamed{ChartFromKind::ship, {1400, 1200}, 2};
  const ChartFrom beta{ChartFromKind::planet, {1300, 1300}, 10};
  const ChartFrom point{ChartFromKind::point, {1500, 1000}, 0};
  struct Case {
    ChartFrom origin;
    ChartPoint cursor;
    const char* way;
  };
  const Case cases[] = {
      // Alpha alone in the cursor's cell: 87.006 to it, 86 to the cursor's point.
      {ship1, {1586, 1200}, "from Brass Lantern: 87 LY, 2 turns at warp 9"},
      {ship1, {1586, 1220}, "from Brass Lantern: 88 LY, 2 turns at warp 9"},  // empty cell
      {ship1, {1500, 1200}, "from Brass Lantern: 0 LY"},
      {tithe, {1586, 1200}, "from Black Tithe: 113 LY, 4 turns at warp 6"},
      // Standing still, or not a ship: the fewest turns and the slowest warp for them.
      {salt, {1586, 1200}, "from Salt Widow: 13 LY, 1 turn at warp 4-9"},
      {salt, {1600, 1200}, "from Salt Widow: 0 LY"},
      {unnamed, {1586, 1200}, "from ID 31: 187 LY, 3 turns at warp 8-9"},
      {beta, {1586, 1200}, "from Beta: 304 LY, 4 turns at warp 9"},
      {point, {1500, 1200}, "from (1500,1000): 200 LY, 3 turns at warp 9"},
      {{ChartFromKind::none, {1500, 1200}, 0}, {1586, 1200}, ""},
      // A record no longer in the turn: the way from where it stood.
      {{ChartFromKind::ship, {1500, 1100}, 3},
       {1500, 1200},
       "from (1500,1100): 100 LY, 2 turns at warp 8-9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(turn.way(c.origin, c.cursor), c.way) << c.way;
  }
}

TEST(ChartOrigin, AChosenObjectIsMeasuredToInACrowdedCell) {
  WayTurn turn;
  turn.result->targetRecords[1].x = 1584;  // Black Tithe beside Alpha
  turn.result->targetRecords[1].y = 1204;
  EXPECT_EQ(turn.way(ship1, {1586, 1200}), "from Brass Lantern: 86 LY, 2 turns at warp 9");
  EXPECT_EQ(turn.way(ship1, {1586, 1200}, 0), "from Brass Lantern: 87 LY, 2 turns at warp 9");
  EXPECT_EQ(turn.way(ship1, {1586, 1200}, 1), "from Brass Lantern: 84 LY, 2 turns at warp 9");
}

}  // namespace
}  // namespace quellmar
