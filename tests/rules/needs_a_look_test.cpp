// The rules of what needs a look, each with a value that meets it and one just
// short of it, and the list they make of a small turn.
#include "rules/needs_a_look.hpp"

#include "rules/turn_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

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

  // Left at warp 0 with somewhere to go, along either axis.
  const std::tuple<std::uint16_t, std::int16_t, std::int16_t, bool> orders[] = {
      {0, 0, 0, false}, {0, 0, -4, true}, {0, 7, 0, true}, {1, 7, 0, false}};
  for (const auto& [warp, dx, dy, stands] : orders) {
    ship.warp = warp;
    ship.destinationDx = dx;
    ship.destinationDy = dy;
    EXPECT_EQ(willNotMove(ship), stands) << warp << " " << dx << "," << dy;
  }
  // Only the tow mission tows and the intercept mission intercepts.
  ship.towTarget = 12;
  ship.interceptTarget = 13;
  const std::tuple<std::uint16_t, std::uint16_t, std::uint16_t> aims[] = {
      {7, 12, 0}, {8, 0, 13}, {6, 0, 0}, {9, 0, 0}};
  for (const auto& [mission, towed, intercepted] : aims) {
    ship.mission = mission;
    EXPECT_EQ(towedShip(ship), towed) << mission;
    EXPECT_EQ(interceptedShip(ship), intercepted) << mission;
  }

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

// A ship left standing and an aim at a ship not in the turn come before the rest;
// a tow of an own ship and an intercept of a target in sight are fine.
TEST(NeedsALook, TheCostlyOrdersComeFirst) {
  SmallTurn turn;
  ResultData& r = *turn.result;
  r.shipCount = 6;
  r.shipRecords[2].destinationDx = 30;  // at warp 0, 50 LY from its destination
  r.shipRecords[2].destinationDy = -40;
  r.shipRecords[3] = {};
  r.shipRecords[3].owner = 4;
  r.shipRecords[3].id = 8;
  r.shipRecords[3].warp = 3;
  r.shipRecords[3].mission = 7;
  r.shipRecords[3].towTarget = 77;  // no ship 77 in the turn
  r.shipRecords[4] = r.shipRecords[3];
  r.shipRecords[4].towTarget = 8;  // an own ship
  r.shipRecords[5] = r.shipRecords[3];
  r.shipRecords[5].mission = 8;
  r.targetRecords[2].id = 250;
  r.shipRecords[5].interceptTarget = 250;  // a target in sight
  EXPECT_TRUE(shipInTurn(r, 8));
  EXPECT_TRUE(shipInTurn(r, 250));
  EXPECT_FALSE(shipInTurn(r, 77));
  const std::vector<LookItem> items = needsALook(r, *turn.reference);
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].reason, LookReason::shipWillNotMove);
  EXPECT_EQ(items[0].position, 2u);
  EXPECT_DOUBLE_EQ(items[0].distance, 50.0);
  EXPECT_EQ(items[1].reason, LookReason::towsMissingShip);
  EXPECT_EQ(items[1].position, 3u);
  EXPECT_EQ(items[1].shipId, 77u);
  EXPECT_EQ(items[2].reason, LookReason::structureOverMaximum);
  // A ship that will not move is not also parked.
  EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const LookItem& item) {
    return item.reason == LookReason::shipIdle || item.reason == LookReason::interceptsMissingShip;
  }));
  // In the report's words (the records have blank names).
  EXPECT_EQ(lookLine(items[0], r, *turn.reference).text,
            "  ship 0 : will not move: at warp 0, its destination 50 LY away");
  EXPECT_EQ(lookLine(items[1], r, *turn.reference).text,
            "  ship 8 : tows ship 77, not in this turn");
}

// Ordered straight up or down the chart (dx 0) at warp 0, a ship will not move and
// is not where it is; a rival's damaged starbase is not the player's to look at.
TEST(NeedsALook, AShipOrderedAlongOneAxisAndARivalsBase) {
  SmallTurn turn;
  ResultData& r = *turn.result;
  r.shipRecords[2].destinationDy = -9;  // the ship at warp 0
  r.starbaseCount = 3;
  r.starbaseRecords[2] = r.starbaseRecords[1];  // damaged,
  r.starbaseRecords[2].owner = 5;               // of race 5
  const std::vector<LookItem> items = needsALook(r, *turn.reference);
  const auto listed = [&](LookReason reason, std::uint32_t position) {
    return std::count_if(items.begin(), items.end(), [&](const LookItem& item) {
      return item.reason == reason && item.position == position;
    });
  };
  EXPECT_EQ(listed(LookReason::shipWillNotMove, 2), 1);
  EXPECT_EQ(listed(LookReason::shipIdle, 2), 0);
  EXPECT_EQ(listed(LookReason::starbaseDamaged, 1), 1);
  EXPECT_EQ(listed(LookReason::starbaseDamaged, 2), 0);
  EXPECT_EQ(lookLine(items[0], r, *turn.reference).text,
            "  ship 0 : will not move: at warp 0, its destination 9 LY away");
}

// Unhappy colonists and natives in the planet page's words, with the number.
TEST(NeedsALook, HappinessInThePlanetPagesWords) {
  SmallTurn turn;
  PlanetRecord& planet = turn.result->planetRecords[0];
  const std::pair<std::int16_t, const char*> cases[] = {
      {69, "colonists unhappy (69)"},  {44, "colonists very angry (44)"},
      {20, "colonists rioting (20)"},  {19, "colonists fighting (19)"},
      {-3, "colonists fighting (-3)"},
  };
  for (const auto& [happiness, words] : cases) {
    planet.colonistHappiness = static_cast<std::uint16_t>(happiness);
    const LookItem item{LookReason::colonistsUnhappy, 0};
    EXPECT_EQ(lookLine(item, *turn.result, *turn.reference).text,
              std::string("  planet 10 : ") + words);
  }
  const LookItem natives{LookReason::nativesUnhappy, 1};
  EXPECT_EQ(lookLine(natives, *turn.result, *turn.reference).text,
            "  planet 20 : natives rioting (30)");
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
