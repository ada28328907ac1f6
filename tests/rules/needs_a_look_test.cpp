// The rules of what needs a look, each with a value that meets it and one just
// short of it, and the list they make of a small turn.
#include "rules/needs_a_look.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace quellmar {
namespace {

TEST(NeedsALook, EachRuleMetAndJustMissed) {
  EXPECT_TRUE(overMaximum(201, 200));
  EXPECT_FALSE(overMaximum(200, 200));
  EXPECT_TRUE(unhappy(69));   // "unhappy"
  EXPECT_FALSE(unhappy(70));  // "calm"
  EXPECT_TRUE(unhappy(-5));
  EXPECT_TRUE(shrinks('-'));
  EXPECT_FALSE(shrinks('='));
  EXPECT_FALSE(shrinks('+'));
  EXPECT_TRUE(damaged(1));
  EXPECT_FALSE(damaged(0));

  ShipRecord ship;
  EXPECT_TRUE(idle(ship));
  ship.destinationDx = 1;
  EXPECT_FALSE(idle(ship));
  ship.destinationDx = 0;
  ship.warp = 1;
  EXPECT_FALSE(idle(ship));

  PlanetRecord planet;
  planet.colonists = 300;  // supports 210 mines, 114 factories, 66 defense posts
  planet.mines = 210;
  planet.factories = 114;
  planet.defense = 66;
  EXPECT_FALSE(anyStructureOverMaximum(planet));
  planet.defense = 67;
  EXPECT_TRUE(anyStructureOverMaximum(planet));
}

struct SmallTurn {
  std::unique_ptr<ResultData> result = std::make_unique<ResultData>();
  std::unique_ptr<ReferenceData> reference = std::make_unique<ReferenceData>();

  SmallTurn() {
    ResultData& r = *result;
    r.turnInfo.player = 4;
    r.planetCount = 3;
    // 1: calm and within its maxima; 2: rioting natives and too many mines; 3: a
    // rival's planet, over its maxima, which is not the player's to look at.
    for (PlanetRecord& p : r.planetRecords) {
      p.owner = 4;
      p.colonists = 300;
      p.colonistHappiness = 80;
      p.temperature = 50;
    }
    r.planetRecords[0].planetId = 10;
    r.planetRecords[1].planetId = 20;
    r.planetRecords[1].mines = 211;
    r.planetRecords[1].nativeRace = 2;
    r.planetRecords[1].natives = 100;
    r.planetRecords[1].nativeHappiness = 30;
    r.planetRecords[2].planetId = 30;
    r.planetRecords[2].owner = 5;
    r.planetRecords[2].mines = 999;
    reference->starChart[9] = {1000, 1000};
    reference->starChart[19] = {1100, 1000};
    reference->starChart[29] = {1010, 1000};

    r.shipCount = 3;
    r.shipRecords[0] = {};
    r.shipRecords[0].owner = 4;
    r.shipRecords[0].warp = 5;
    r.shipRecords[0].destinationDx = 10;
    r.shipRecords[1].owner = 4;
    r.shipRecords[1].damage = 7;
    r.shipRecords[1].warp = 3;
    r.shipRecords[1].destinationDy = 4;
    r.shipRecords[2].owner = 4;  // at warp 0 and going nowhere
    r.starbaseCount = 2;
    r.starbaseRecords[0].owner = 4;
    r.starbaseRecords[1].owner = 4;
    r.starbaseRecords[1].damage = 1;

    r.targetCount = 3;
    // 0: 64 from planet 10 at warp 8, just in reach; 1: 82 from it at warp 9, just
    // out; 2: 12 from planet 10 at warp 4, nearer still to the rival's planet 30.
    r.targetRecords[0] = {};
    r.targetRecords[0].x = 1000;
    r.targetRecords[0].y = 1064;
    r.targetRecords[0].warp = 8;
    r.targetRecords[1].x = 1000;
    r.targetRecords[1].y = 918;
    r.targetRecords[1].warp = 9;
    r.targetRecords[2].x = 1012;
    r.targetRecords[2].y = 1000;
    r.targetRecords[2].warp = 4;
  }
};

TEST(NeedsALook, OwnRecordsThatMeetARuleInSectionOrder) {
  const SmallTurn turn;
  const std::vector<LookItem> items = needsALook(*turn.result, *turn.reference);
  const struct {
    LookReason reason;
    std::uint32_t position;
  } expected[] = {
      {LookReason::structureOverMaximum, 1}, {LookReason::nativesUnhappy, 1},
      {LookReason::shipDamaged, 1},          {LookReason::shipIdle, 2},
      {LookReason::starbaseDamaged, 1},      {LookReason::targetInReach, 0},
      {LookReason::targetInReach, 2},
  };
  ASSERT_EQ(items.size(), std::size(expected));
  for (std::size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(items[k].reason, expected[k].reason) << k;
    EXPECT_EQ(items[k].position, expected[k].position) << k;
  }
  EXPECT_EQ(items[5].planetId, 10u);
  EXPECT_DOUBLE_EQ(items[5].distance, 64.0);
  EXPECT_EQ(items[6].planetId, 10u);
  EXPECT_DOUBLE_EQ(items[6].distance, 12.0);
}

// A file may claim any warp: one above 9 is no speed an engine has, and reaches
// nothing, as on the chart.
TEST(NeedsALook, AWarpAboveNineReachesNoPlanet) {
  SmallTurn turn;
  turn.result->targetRecords[1].warp = 65535;
  const std::vector<LookItem> items = needsALook(*turn.result, *turn.reference);
  EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const LookItem& item) {
    return item.reason == LookReason::targetInReach && item.position == 1;
  }));
}

}  // namespace
}  // namespace quellmar
