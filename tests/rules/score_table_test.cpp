/*
 * Tests the score computed from a race's four counts, the ranking of the eleven races by that
 * score, and the point totals over a turn's planets and ships. The first two work on ScoreEntry
 * values alone. The totals need ship and planet records plus the reference costs, which a shared
 * fixture builds afresh for each test.
 */
#include "rules/score_table.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace quellmar {
namespace {

// The four fields weigh 10, 10, 1 and 120 in order, so equal fields give 141 times their value.
// Setting one field at a time shows which weight belongs to it.
TEST(RaceScore, BasesPlanetsWarshipsAndFreightersWeighted) {
  EXPECT_EQ(raceScore(ScoreEntry{0, 0, 0, 0}), 0u);
  EXPECT_EQ(raceScore(ScoreEntry{11, 0, 0, 0}), 110u);
  EXPECT_EQ(raceScore(ScoreEntry{0, 0, 0, 1}), 120u);
  EXPECT_EQ(raceScore(ScoreEntry{2, 3, 4, 5}), 20u + 30u + 4u + 600u);
  EXPECT_EQ(raceScore(ScoreEntry{250, 0, 0, 250}), 32500u);
  // Beyond a 16-bit number, exact.
  EXPECT_EQ(raceScore(ScoreEntry{65535, 65535, 65535, 65535}), 141u * 65535u);
}

// The result lists race numbers from 1, best first; entries left out of a row are zero. In the
// wide row the scores are 30000, 36000 and 72000. Cut to 16 bits, 72000 would become 6464 and lose
// its first place.
TEST(ScoreRanking, DescendingScoresWithTiesToTheLowerRace) {
  using Ranking = std::array<std::uint16_t, 11>;
  struct Case {
    const char* what;
    std::array<ScoreEntry, 11> scores;
    Ranking expected;
  };
  const Case cases[] = {
      {"all zero keeps race order", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"one base (120) above eleven planets (110)",
       {ScoreEntry{11, 0, 0, 0}, ScoreEntry{0, 0, 0, 1}},
       {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"equal scores in race order",
       {ScoreEntry{}, ScoreEntry{}, ScoreEntry{0, 0, 5, 0}, ScoreEntry{}, ScoreEntry{0, 0, 5, 0},
        ScoreEntry{}, ScoreEntry{}, ScoreEntry{}, ScoreEntry{0, 0, 5, 0}},
       {3, 5, 9, 1, 2, 4, 6, 7, 8, 10, 11}},
      // Above 32767 a score still ranks by its value, above 65535 as well.
      {"wide scores",
       {ScoreEntry{0, 0, 0, 250}, ScoreEntry{}, ScoreEntry{0, 0, 0, 300}, ScoreEntry{},
        ScoreEntry{}, ScoreEntry{}, ScoreEntry{}, ScoreEntry{}, ScoreEntry{}, ScoreEntry{},
        ScoreEntry{0, 0, 0, 600}},
       {11, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    TurnInfo info;
    info.scores = c.scores;
    EXPECT_EQ(scoreRanking(info), c.expected) << c.what;
  }
}

struct PointTotalsTest : ::testing::Test {
  std::unique_ptr<ResultData> result = std::make_unique<ResultData>();
  std::unique_ptr<ReferenceData> reference = std::make_unique<ReferenceData>();

  // Type numbers start at 1 and table slots at 0. Only the money costs are set, so each part is
  // worth exactly that number of points.
  void SetUp() override {
    reference->hullSpecs[0].mcCost = 100;   // hull 1: 100 points
    reference->hullSpecs[1].mcCost = 1000;  // hull 2: 1000 points
    reference->beamSpecs[0].mcCost = 10;    // beam 1: 10 points each
  }
  // Takes the next free slot and raises the count, so a test can add at most shipCapacity ships.
  // The table is a fixed array, and the returned reference stays valid when more ships are added.
  ShipRecord& addShip(std::uint16_t hull) {
    ShipRecord& ship = result->shipRecords[result->shipCount++];
    ship.hullType = hull;
    return ship;
  }
};

TEST_F(PointTotalsTest, OnlyShipsWithBeamsAreWarships) {
  ShipRecord& beamsAndTubes = addShip(1);
  beamsAndTubes.beamCount = 1;
  beamsAndTubes.beamType = 1;
  beamsAndTubes.launcherCount = 2;  // type 0: the tubes add nothing
  addShip(2).fighterBays = 4;       // bays alone: a freighter
  addShip(2).launcherCount = 3;     // tubes alone: a freighter
  PlanetRecord& planet = result->planetRecords[result->planetCount++];
  planet.mines = 10;
  planet.factories = 20;
  planet.defense = 3;
  result->planetRecords[result->planetCount++].mines = 1;

  // Planets give 10 x 5 + 20 x 4 + 3 x 11 for the first and 5 for the second. The one warship is
  // its hull, 100, plus one beam, 10.
  const PointTotals totals = pointTotals(*result, *reference);
  EXPECT_EQ(totals.planets, 50 + 80 + 33 + 5);
  EXPECT_EQ(totals.warships, 110);
  EXPECT_EQ(totals.freighters, 2000);
}

TEST_F(PointTotalsTest, EmptyTablesGiveZeroAndFullTablesCountEveryRecord) {
  EXPECT_EQ(pointTotals(*result, *reference).planets, 0);
  EXPECT_EQ(pointTotals(*result, *reference).warships, 0);
  EXPECT_EQ(pointTotals(*result, *reference).freighters, 0);

  for (std::size_t n = 0; n < planetCapacity; ++n) {
    result->planetRecords[result->planetCount++].defense = 65535;
  }
  // Ships alternate between no beam and one beam, which splits the full table into 250 freighters
  // and 250 warships of 1000 points each.
  for (std::size_t n = 0; n < shipCapacity; ++n)
    addShip(2).beamCount = n % 2;  // beam type 0 adds nothing
  const PointTotals totals = pointTotals(*result, *reference);
  // Every record counts; the planet sum is far beyond any 16-bit number.
  EXPECT_EQ(totals.planets, 500LL * 11 * 65535);
  EXPECT_EQ(totals.warships, 250 * 1000);
  EXPECT_EQ(totals.freighters, 250 * 1000);
}

}  // namespace
}  // namespace quellmar
