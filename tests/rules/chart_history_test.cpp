// The history overlay's tracks and last sightings, from hand-made kept turns.
#include "rules/chart_history.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using builder::chars;

struct Turn {
  std::unique_ptr<ResultData> result = std::make_unique<ResultData>();
  void ship(std::uint16_t id, std::uint16_t x, std::uint16_t y) {
    ShipRecord& ship = result->shipRecords[result->shipCount++];
    ship.id = id;
    ship.x = x;
    ship.y = y;
  }
  void target(std::uint16_t id, std::uint16_t x, std::uint16_t y, std::uint16_t warp = 5) {
    result->targetRecords[result->targetCount++] =
        TargetRecord{id, 5, warp, x, y, 1, 90, chars<20>("Tithe")};
  }
};

// Turns 10 to 13, the last one shown.
struct History {
  Turn turns[4];
  ChartHistory read() const {
    auto sightings = std::make_unique<ChartSightings>();
    for (std::uint16_t k = 0; k < 3; ++k) addKeptTurn(*sightings, 10 + k, *turns[k].result);
    return chartHistory(*sightings, 13, *turns[3].result);
  }
};

TEST(ChartHistory, AnOwnShipsTrackHasAPointWhereverItStoodAnew) {
  History game;
  for (Turn& turn : game.turns) turn.ship(7, 1000, 1000);  // never moved: no track
  game.turns[0].ship(12, 1000, 1000);
  game.turns[1].ship(12, 1000, 1000);  // stood still: no new point
  // Turn 12 lacks it (out of the player's hands), then it is back.
  game.turns[3].ship(12, 1100, 1000);
  game.turns[1].ship(31, 500, 500);
  game.turns[2].ship(31, 520, 500);
  game.turns[3].ship(31, 540, 520);
  game.turns[2].ship(44, 0, 0);   // gone by the shown turn: no track
  game.turns[3].ship(501, 9, 9);  // no ship has that ID
  const ChartHistory history = game.read();
  EXPECT_TRUE(history.kept);
  EXPECT_EQ(history.firstTurn, 10);
  EXPECT_EQ(history.shownTurn, 13);
  ASSERT_EQ(history.tracks.size(), 2u);
  EXPECT_EQ(history.tracks[0].shipRecord, 2);
  EXPECT_EQ(history.tracks[0].points,
            (std::vector<TrackPoint>{{{1000, 1000}, 10}, {{1100, 1000}, 13}}));
  EXPECT_EQ(history.tracks[1].shipRecord, 3);
  EXPECT_EQ(history.tracks[1].points,
            (std::vector<TrackPoint>{{{500, 500}, 11}, {{520, 500}, 12}, {{540, 520}, 13}}));
  EXPECT_EQ(history.tracks[1].low, (ChartPoint{500, 500}));
  EXPECT_EQ(history.tracks[1].high, (ChartPoint{540, 520}));
}

TEST(ChartHistory, ATargetOutOfSightNowStandsWhereItWasLastSeen) {
  History game;
  game.turns[0].target(201, 100, 100);
  game.turns[1].target(201, 110, 100, 7);  // last seen in turn 11
  game.turns[0].target(214, 300, 300);
  game.turns[3].target(214, 310, 300);  // in sight now: not a last sighting
  game.turns[2].target(227, 400, 400);
  game.turns[3].ship(227, 400, 400);  // now the player's own
  game.turns[2].target(0, 1, 1);      // IDs outside 1 to 500 are left out
  game.turns[2].target(501, 1, 1);
  game.turns[0].target(90, 50, 50);
  const ChartHistory history = game.read();
  ASSERT_EQ(history.lastSeen.size(), 2u);
  EXPECT_EQ(history.lastSeen[0].target.id, 90);  // by ID
  EXPECT_EQ(history.lastSeen[0].turn, 10);
  EXPECT_EQ(history.lastSeen[1].target.id, 201);
  EXPECT_EQ(history.lastSeen[1].turn, 11);
  EXPECT_EQ(history.lastSeen[1].target.x, 110);
  EXPECT_EQ(history.lastSeen[1].target.warp, 7);
}

TEST(ChartHistory, AtEachZoomStepATrackIsDrawnThroughThePointsACellApart) {
  // Three light years a turn east, then a jump of 200 north, then back a little.
  std::vector<TrackPoint> points;
  for (std::uint16_t t = 0; t < 10; ++t) {
    points.push_back({{static_cast<std::int32_t>(1000 + 3 * t), 1000}, t});
  }
  points.push_back({{1027, 1200}, 10});
  points.push_back({{1026, 1200}, 11});
  const ShipTrack track = shipTrack(4, points);
  EXPECT_EQ(track.low, (ChartPoint{1000, 1000}));
  EXPECT_EQ(track.high, (ChartPoint{1027, 1200}));
  const std::pair<int, std::vector<std::uint32_t>> cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // 1 light year a column: every point
      {2, {0, 2, 4, 6, 8, 10, 11}},                 // 4: every other
      {4, {0, 6, 10, 11}},                          // 16
      {6, {0, 10, 11}},                             // 64: the jump north alone, and the last
  };
  for (const auto& [step, drawn] : cases) {
    std::vector<TrackPoint> expected;
    for (const std::uint32_t k : drawn) expected.push_back(points[k]);
    EXPECT_EQ(track.drawn[static_cast<std::size_t>(step)], expected) << step;
  }
}

TEST(ChartHistory, NoKeptTurnBeforeTheShownOneKeepsNothing) {
  Turn shown;
  shown.ship(12, 1, 1);
  const auto sightings = std::make_unique<ChartSightings>();
  const ChartHistory history = chartHistory(*sightings, 5, *shown.result);
  EXPECT_FALSE(history.kept);
  EXPECT_TRUE(history.tracks.empty());
  EXPECT_TRUE(history.lastSeen.empty());
}

TEST(ChartHistory, StepsIntoTheOlderHalfOfTheKeptTurnsAreOld) {
  ChartHistory history;
  history.firstTurn = 10;
  history.shownTurn = 14;
  const std::pair<std::uint16_t, bool> cases[] = {
      {10, true}, {11, true}, {12, false}, {13, false}, {14, false}};
  for (const auto& [turn, old] : cases) EXPECT_EQ(oldTrackStep(history, turn), old) << turn;
  history.firstTurn = 13;  // two turns: the one step is new
  EXPECT_FALSE(oldTrackStep(history, 14));
}

}  // namespace
}  // namespace quellmar
