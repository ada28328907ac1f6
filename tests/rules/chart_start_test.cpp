// Where the star chart opens, for each section of the frame, and what it falls
// back to when the section has nothing with a position.
#include "rules/chart_start.hpp"

#include <gtest/gtest.h>

#include "support/view_fixture.hpp"

namespace quellmar {
namespace {

// Two ships, two planets (numbers 30 and 40), one base (at planet 40), one target.
struct StartTurn : testing::ViewFixture {
  // Planet numbers count from 1 and the tables from 0, so planet 30 is starChart[29]. The tests
  // expect exact positions, so each ship, target and charted planet used here has its own
  // coordinates and a wrong pick shows in the result.
  StartTurn() {
    for (std::size_t n = 0; n < planetNameCount; ++n) {
      reference->starChart[n] = {static_cast<std::uint16_t>(1100 + n), 1400};
    }
    // These two must come after the loop, which would overwrite them. Their y values, 1310 and
    // 1410, are also the lowest and highest on the chart and so set the height of its box.
    reference->starChart[29] = {1300, 1310};
    reference->starChart[39] = {1400, 1410};
    result->shipCount = 2;
    result->shipRecords[0].x = 1501;
    result->shipRecords[0].y = 1201;
    result->shipRecords[1].x = 1502;
    result->shipRecords[1].y = 1202;
    result->planetCount = 2;
    result->planetRecords[0].planetId = 30;
    result->planetRecords[1].planetId = 40;
    result->starbaseCount = 1;
    // A base is given only its planet's number, so its expected position is planet 40's chart
    // entry, {1400, 1410}.
    result->starbaseRecords[0].planetId = 40;
    result->targetCount = 1;
    result->targetRecords[0].x = 1700;
    result->targetRecords[0].y = 1710;
  }
  // Reads the turn and the setting at each call, so a test can change either one and ask again.
  ChartStart start(ChartOpening opening) const {
    return chartStart(*result, *reference, settings.useXyplan, opening);
  }
};

struct StartCase {
  const char* what;
  ChartOpening opening;
  ChartPoint point;
  std::uint16_t shipRecord;
};

TEST(ChartStart, OnTheCurrentRecordOfTheSection) {
  StartTurn turn;
  using F = ChartOpenedFrom;
  // The first number after the section is the ship record and the second the planet record, both
  // counted from 1. {F::planets, 1, 2, 1, 1} takes planetRecords[1], planet 40, and so {1400,
  // 1410}. Ship 9 of 2 is held to the last ship.
  const StartCase cases[] = {
      {"ships", {F::ships, 2, 1, 1, 1}, {1502, 1202}, 2},
      {"ships, number past the last", {F::ships, 9, 1, 1, 1}, {1502, 1202}, 2},
      {"planets", {F::planets, 1, 1, 1, 1}, {1300, 1310}, 0},
      {"planets, second", {F::planets, 1, 2, 1, 1}, {1400, 1410}, 0},
      {"starbases", {F::starbases, 1, 1, 1, 1}, {1400, 1410}, 0},
      {"targets", {F::targets, 2, 1, 1, 1}, {1700, 1710}, 0},
      {"messages, VCRs, scores: the current ship", {F::other, 2, 2, 1, 1}, {1502, 1202}, 2},
  };
  for (const StartCase& c : cases) {
    const ChartStart start = turn.start(c.opening);
    EXPECT_EQ(start.point, c.point) << c.what;
    EXPECT_EQ(start.shipRecord, c.shipRecord) << c.what;
  }
}

TEST(ChartStart, FallsBackToTheShipThePlanetAndTheMiddleOfTheChart) {
  StartTurn turn;
  using F = ChartOpenedFrom;
  // Without targets the ship is tried before the planet: planet record 2 has a position too, yet
  // ship 1 is expected.
  turn.result->targetCount = 0;
  EXPECT_EQ(turn.start({F::targets, 1, 2, 1, 1}).point, (ChartPoint{1501, 1201}));
  turn.result->shipCount = 0;
  EXPECT_EQ(turn.start({F::other, 1, 2, 1, 1}).point, (ChartPoint{1400, 1410}));
  EXPECT_EQ(turn.start({F::ships, 1, 2, 1, 1}).point, (ChartPoint{1400, 1410}));
  EXPECT_EQ(turn.start({F::other, 1, 2, 1, 1}).shipRecord, 0);
  // A planet number that names no chart entry has no position.
  turn.result->planetRecords[1].planetId = 501;
  // Planet record 1 still has a position, {1300, 1310}, but the openings below name record 2. The
  // middle is expected because the other planet records are not searched.
  turn.result->starbaseRecords[0].planetId = 0;
  turn.result->planetCount = 2;
  // The chart's box: x from 1100 to 1599 (the entries) and y from 1310 to 1410.
  const ChartPoint middle{(1100 + 1599) / 2, (1310 + 1410) / 2};
  EXPECT_EQ(turn.start({F::other, 1, 2, 1, 1}).point, middle);
  EXPECT_EQ(turn.start({F::starbases, 1, 2, 1, 1}).point, middle);
  EXPECT_EQ(starChartMiddle(*turn.reference, true), middle);
}

TEST(ChartStart, WithoutAStarChartPlanetsHaveNoPosition) {
  StartTurn turn;
  turn.settings.useXyplan = false;
  using F = ChartOpenedFrom;
  const ChartStart start = turn.start({F::planets, 2, 1, 1, 1});
  EXPECT_EQ(start.point, (ChartPoint{1502, 1202}));
  EXPECT_EQ(start.shipRecord, 2);
  // With neither ships nor a chart in use the result is the fixed point {2000, 2000}, not the
  // middle of the entries still held in the reference data.
  turn.result->shipCount = 0;
  EXPECT_EQ(turn.start({F::planets, 1, 1, 1, 1}).point, (ChartPoint{2000, 2000}));
}

}  // namespace
}  // namespace quellmar
