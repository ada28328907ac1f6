// Reach on the star chart: the cells of the one-, two- and three-turn rings, the
// own planets within a target's turn, the threats to own planets; and what Tab
// and Enter choose in a crowded cell, and how the status line is cut.
#include "rules/chart_reach.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "rules/chart_status.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using builder::chars;

std::set<std::pair<int, int>> ringOf(const ChartView& view, ChartPoint centre,
                                     std::int64_t radius) {
  std::vector<ChartCell> cells;
  appendRingCells(view, centre, radius, cells);
  std::set<std::pair<int, int>> set;
  for (const ChartCell& cell : cells) {
    EXPECT_TRUE(set.insert({cell.row, cell.column}).second) << "twice: " << cell.column;
  }
  // Row by row, left to right: the set's order is the list's.
  std::vector<std::pair<int, int>> ordered;
  for (const ChartCell& cell : cells) ordered.push_back({cell.row, cell.column});
  EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end()));
  return set;
}

TEST(ChartReach, ARingHoldsEveryCellTheCircleCrossesAndNoCellFarFromIt) {
  const ChartPoint centre{1500, 1200};
  for (int step = 0; step <= widestZoomStep; ++step) {
    for (std::uint16_t warp : std::to_array<std::uint16_t>({1, 3, 9})) {
      for (int turns = 1; turns <= reachRingCount; ++turns) {
        // The cursor off the centre, so the ring is cut by the map's edge too.
        const ChartView view{{1530, 1190}, step, 200, 60};
        const std::int64_t radius = turns * lightYearsPerTurn(warp);
        const auto ring = ringOf(view, centre, radius);
        const ChartProjection map = projectionOf(view);
        for (int k = 0; k < 4000; ++k) {
          const double angle = 2 * M_PI * k / 4000;
          const double x = centre.x + static_cast<double>(radius) * std::cos(angle);
          const double y = centre.y + static_cast<double>(radius) * std::sin(angle);
          const auto column =
              static_cast<int>(std::floor((x - static_cast<double>(map.left)) / columnWidth(step)));
          const auto row =
              static_cast<int>(std::floor((static_cast<double>(map.top) - y) / rowHeight(step)));
          if (column < 0 || column >= view.columns || row < 0 || row >= view.rows) continue;
          EXPECT_TRUE(ring.count({row + 1, column + 1})) << step << " " << warp << " " << k;
        }
        // A cell of the ring lies within a cell's reach of the circle.
        const double slack = rowHeight(step) + 1;
        const ChartCell middle = cursorCell(view.columns, view.rows);
        for (const auto& [row, column] : ring) {
          const double x = view.cursor.x + columnWidth(step) * (column - middle.column);
          const double y = view.cursor.y - rowHeight(step) * (row - middle.row);
          const double distance = std::hypot(x - centre.x, y - centre.y);
          EXPECT_LE(std::fabs(distance - static_cast<double>(radius)), slack) << step;
        }
      }
    }
  }
  EXPECT_TRUE(ringOf(ChartView{centre, 2, 80, 24}, centre, 0).empty());
  // Far off the map: nothing.
  EXPECT_TRUE(ringOf(ChartView{{9000, 9000}, 2, 80, 24}, centre, 243).empty());
}

TEST(ChartReach, OnlyWarpOneToNineReaches) {
  const std::pair<std::uint16_t, bool> cases[] = {
      {0, false}, {1, true}, {9, true}, {10, false}, {65535, false}};
  for (const auto& [warp, reaches] : cases) EXPECT_EQ(warpReaches(warp), reaches) << warp;
  // Next turn: within warp squared, exactly, and never at a warp that does not reach.
  const std::tuple<ChartPoint, std::uint16_t, bool> next[] = {
      {{81, 0}, 9, true},  {{81, 1}, 9, false},    {{0, 0}, 0, false},
      {{3, 4}, 10, false}, {{1, 1}, 65535, false}, {{-1, 0}, 1, true},
  };
  for (const auto& [to, warp, reaches] : next) {
    EXPECT_EQ(reachesNextTurn({0, 0}, warp, to), reaches) << to.x << "," << to.y << " " << warp;
  }
}

// Own planets 6 (at 1581,1200) and 7 (a base, at 1500,1281); planet 5 is foreign.
struct ReachTurn : testing::ViewFixture {
  ReachTurn() {
    for (StarChartEntry& entry : reference->starChart) entry = {9000, 9000};
    reference->starChart[4] = {1510, 1200};
    reference->starChart[5] = {1581, 1200};
    reference->starChart[6] = {1500, 1281};
    result->planetCount = 1;
    result->planetRecords[0].planetId = 6;
    result->turnInfo.player = 5;
    result->planetRecords[0].owner = 5;
    result->starbaseCount = 1;
    result->starbaseRecords[0].planetId = 7;
  }
  void target(std::uint16_t record, std::uint16_t warp, std::uint16_t x, std::uint16_t y) {
    result->targetRecords[record - 1] = TargetRecord{record, 5, warp, x, y, 1, 0, {}};
    result->targetCount = std::max(result->targetCount, record);
  }
  ChartObjects objects() const { return collectChartObjects(*result, *reference, true); }
};

TEST(ChartReach, AThreatIsATargetWithinItsWarpSquaredOfAnOwnPlanet) {
  ReachTurn turn;
  turn.target(1, 9, 1500, 1200);  // 81 to both own planets: exactly a turn
  turn.target(2, 9, 1499, 1200);  // 82 and 81.006: just out of reach
  turn.target(3, 0, 1581, 1200);  // on planet 6, standing still
  turn.target(4, 65535, 1581, 1201);
  turn.target(5, 2, 1580, 1197);  // 3.2 from planet 6 at 4 a turn
  const ChartObjects objects = turn.objects();
  const std::vector<ChartThreat> expected = {
      {1, 6, {1500, 1200}, {1581, 1200}},
      {1, 7, {1500, 1200}, {1500, 1281}},
      {5, 6, {1580, 1197}, {1581, 1200}},
  };
  EXPECT_EQ(chartThreats(objects, *turn.result), expected);
  const auto inReach = ownPlanetsInReach(objects, {1500, 1200}, 9);
  ASSERT_EQ(inReach.size(), 2u);
  EXPECT_EQ(inReach[0]->number, 6);
  EXPECT_EQ(inReach[1]->number, 7);
  EXPECT_TRUE(ownPlanetsInReach(objects, {1499, 1200}, 9).empty());
  EXPECT_TRUE(ownPlanetsInReach(objects, {1581, 1200}, 0).empty());
}

TEST(ChartReach, ATargetLastSeenWithinItsWarpSquaredOfAnOwnPlanetIsAThreatToo) {
  ReachTurn turn;
  const auto seen = [](std::uint16_t warp, std::uint16_t x, std::uint16_t y) {
    return LastSeenTarget{TargetRecord{300, 5, warp, x, y, 1, 0, {}}, 37};
  };
  const std::vector<LastSeenTarget> lastSeen = {
      seen(9, 1500, 1200),  // 81 to both own planets
      seen(9, 1499, 1200),  // just out of reach
      seen(0, 1581, 1200),  // on planet 6, standing still
      seen(2, 1580, 1197),  // 3.2 from planet 6 at 4 a turn
  };
  const std::vector<ChartThreat> expected = {
      {1, 6, {1500, 1200}, {1581, 1200}},
      {1, 7, {1500, 1200}, {1500, 1281}},
      {4, 6, {1580, 1197}, {1581, 1200}},
  };
  EXPECT_EQ(lastSeenThreats(turn.objects(), lastSeen), expected);
  EXPECT_TRUE(lastSeenThreats(turn.objects(), {}).empty());
}

TEST(ChartCell, TabStepsRoundTheCellsObjectsAndEnterTakesTheChosenOne) {
  const std::tuple<int, std::size_t, bool, int> steps[] = {
      {-1, 3, true, 0}, {0, 3, true, 1},  {2, 3, true, 0}, {-1, 3, false, 2},
      {0, 3, false, 2}, {2, 3, false, 1}, {5, 3, true, 0}, {-1, 0, true, -1},
  };
  for (const auto& [choice, count, forward, next] : steps) {
    EXPECT_EQ(steppedChoice(choice, count, forward), next) << choice << " " << forward;
  }
  // Tab: none chosen is the first, named first already; a lone one is chosen at once.
  const std::tuple<int, std::size_t, bool, int> tabs[] = {
      {-1, 3, true, 1}, {-1, 3, false, 2}, {5, 3, true, 1},   {2, 3, true, 0},
      {-1, 1, true, 0}, {-1, 1, false, 0}, {-1, 0, true, -1},
  };
  for (const auto& [choice, count, forward, next] : tabs) {
    EXPECT_EQ(tabbedChoice(choice, count, forward), next) << choice << " " << forward;
  }
  // In the cell: foreign planet 5, own planet 6 (record 1), target 1.
  ReachTurn turn;
  turn.reference->starChart[5] = {1511, 1201};
  turn.target(1, 9, 1509, 1199);
  const ChartObjects objects = turn.objects();
  const ChartView view{{1510, 1200}, openingZoomStep, 80, 24};
  ASSERT_EQ(cursorCellObjects(view, objects).size(), 3u);
  const std::pair<int, std::optional<ChartSelection>> picks[] = {
      {-1, ChartSelection{ChartPick::planet, 1}},  // none chosen: the first own one
      {0, std::nullopt},                           // a foreign planet has no record
      {1, ChartSelection{ChartPick::planet, 1}},
      {2, ChartSelection{ChartPick::target, 1}},
      {3, ChartSelection{ChartPick::planet, 1}},  // past the cell's objects: none chosen
  };
  for (const auto& [choice, pick] : picks) {
    EXPECT_EQ(chartSelection(view, objects, choice), pick) << choice;
  }
}

TEST(ChartCell, JumpsGoRoundTheOwnShipsAndTheTargetsInIdOrder) {
  ReachTurn turn;
  turn.result->shipCount = 3;
  turn.result->shipRecords[0].id = 30;
  turn.result->shipRecords[1].id = 10;
  turn.result->shipRecords[2].id = 20;
  const std::tuple<std::uint16_t, bool, std::uint16_t> cases[] = {
      {0, true, 2},  {2, true, 3},  {3, true, 1},  {1, true, 2},
      {0, false, 1}, {2, false, 1}, {1, false, 3}, {9, true, 2},
  };
  for (const auto& [from, forward, record] : cases) {
    EXPECT_EQ(jumpedRecord(*turn.result, ChartObjectKind::ownShip, from, forward), record)
        << from << " " << forward;
  }
  EXPECT_EQ(jumpedRecord(*turn.result, ChartObjectKind::target, 0, true), 0);
  turn.target(1, 9, 1, 1);
  EXPECT_EQ(jumpedRecord(*turn.result, ChartObjectKind::target, 1, true), 1);
}

struct LineCase {
  const char* lead;
  const char* names;
  int columns;
  const char* line;
};

TEST(ChartStatusLine, TheLeadAndTheZoomStayWholeTheNamesAreCut) {
  const LineCase cases[] = {
      {"(1,2)", "", 16, "(1,2)       4 LY"},
      {"(1,2)", "Abc", 16, "(1,2)  Abc  4 LY"},  // just fits
      {"(1,2)", "Abcd", 16, "(1,2)  Ab\xAF  4 LY"},
      {"(1,2)  9 LY", "Abc", 16, "(1,2)  9 \xAF  4 LY"},
      {"(1,2)  9 LY", "Abc", 17, "(1,2)  9 LY  4 LY"},  // the lead fills it: no names
      {"(1,2)  9 LY", "Abc", 18, "(1,2)  9 LY\xAF  4 LY"},
      {"(1,2)", "Abc", 4, "4 LY"},
      {"(1,2)", "Abc", 2, "4 "},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(chartStatusLine(ChartStatus{c.lead, c.names, "4 LY"}, c.columns), c.line)
        << c.names << " " << c.columns;
  }
}

TEST(ChartReachLine, ThePlanetsThatFitThenHowManyMore) {
  const std::vector<std::string> five = {"Fenmarka (17)", "Osk (23)", "Vey (41)", "Tallow (58)",
                                         "Ninth Ember (64)"};
  struct Case {
    std::vector<std::string> planets;
    int columns;
    std::string line;
  };
  const Case cases[] = {
      {{}, 80, "in reach: no own planet"},
      {five, 80, "in reach: Fenmarka (17); Osk (23); Vey (41); Tallow (58); Ninth Ember (64)"},
      {five, 40, "in reach: Fenmarka (17) and 4 more"},
      {five, 50, "in reach: Fenmarka (17); Osk (23) and 3 more"},
      // Just room for the last one whole, so no count.
      {five, 74, "in reach: Fenmarka (17); Osk (23); Vey (41); Tallow (58); Ninth Ember (64)"},
      {five, 73, "in reach: Fenmarka (17); Osk (23); Vey (41); Tallow (58) and 1 more"},
      {{"Fenmarka (17)"}, 16, "in reach: Fenma\xAF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chartReachLine(ChartReach{true, c.planets}, c.columns), c.line) << c.columns;
  }
  EXPECT_EQ(chartReachLine(ChartReach{}, 80), "");
}

}  // namespace
}  // namespace quellmar
