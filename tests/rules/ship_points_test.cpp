/*
 * Checks what a ship is worth in two figures: the used points of its hull, engines and armament,
 * and the score, which adds the cargo. Each test starts from the same small fixture ship, changes
 * a few fields and compares both figures, or just the used points, with hand-worked sums. Because
 * every part has its own cost, a missing or doubled part shows up as a distinct difference from
 * the base of 192.
 */
#include "rules/ship_points.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace quellmar {
namespace {

// Hull 1, engine 1, beam 1 of the worked example; torpedo 1 with money costs of its
// own for the torpedo and the launcher.
struct PointFixture {
  std::unique_ptr<ReferenceData> ref = std::make_unique<ReferenceData>();
  ShipRecord ship;

  // A part is worth 3 per mineral unit plus its money cost. The hull is 3 x 20 + 50 = 110, an
  // engine 3 x 9 + 10 = 37 and a beam 3 + 1 = 4, so the ship is 110 + 2 x 37 + 2 x 4 = 192.
  PointFixture() {
    HullSpec& hull = ref->hullSpecs[0];
    hull.mineralCosts = {10, 5, 5};
    hull.mcCost = 50;
    hull.engineCount = 2;
    EngineSpec& engine = ref->engineSpecs[0];
    engine.mineralCosts = {3, 3, 3};
    engine.mcCost = 10;
    BeamSpec& beam = ref->beamSpecs[0];
    beam.mineralCosts = {1, 0, 0};
    beam.mcCost = 1;
    TorpSpec& torpedo = ref->torpSpecs[0];
    torpedo.mineralCosts = {1, 1, 0};
    torpedo.launcherMcCost = 4;  // a launcher: 3 x 2 + 4 = 10
    torpedo.torpedoMcCost = 11;  // a torpedo: 11 + 9 = 20
    ship.hullType = 1;
    ship.engineType = 1;
    ship.beamType = 1;
    ship.beamCount = 2;
  }
};

// The cargo adds 10 x 3 + 5 + 20 = 55 to the score and nothing to the used points.
TEST(ShipPoints, WorkedExample) {
  PointFixture f;
  f.ship.tritanium = 10;
  f.ship.supplies = 5;
  f.ship.mc = 20;
  EXPECT_EQ(shipUsedPoints(*f.ref, f.ship), 192);
  EXPECT_EQ(shipPointScore(*f.ref, f.ship), 247);
}

TEST(ShipPoints, EachCargoAndArmamentPartCountsAsItShould) {
  // The worked example without cargo is worth 192 used and 192 in all.
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(ShipRecord&);
    std::int64_t used;
    std::int64_t score;
  };
  // Armament raises both columns, cargo only the score. Ammunition is counted at 20 a piece for
  // fighters when there are bays, and at the torpedo's own price, also 20 here, when there are
  // launchers; with both, 10 pieces count 200 twice.
  const Case cases[] = {
      {"unarmed: hull and engines only, types 0 never looked up",
       [](ShipRecord& s) {
         s.beamCount = 0;
         s.beamType = 0;
         s.torpedoType = 0;
       },
       184, 184},
      {"each mineral counts 3, supplies and money 1",
       [](ShipRecord& s) {
         s.duranium = 1;
         s.molybdenum = 2;
         s.supplies = 4;
         s.mc = 8;
       },
       192, 192 + 9 + 12},
      {"neutronium and clans count nothing",
       [](ShipRecord& s) {
         s.neutronium = 500;
         s.clans = 900;
       },
       192, 192},
      {"launchers with no torpedoes",
       [](ShipRecord& s) {
         s.torpedoType = 1;
         s.launcherCount = 3;
       },
       192 + 30, 192 + 30},
      {"launchers with torpedoes",
       [](ShipRecord& s) {
         s.torpedoType = 1;
         s.launcherCount = 3;
         s.ammunition = 5;
       },
       192 + 30 + 100, 192 + 30 + 100},
      {"100 fighters count 2000 whatever the bays",
       [](ShipRecord& s) {
         s.fighterBays = 1;
         s.ammunition = 100;
       },
       192 + 2000, 192 + 2000},
      {"bays and launchers both count the same ammunition",
       [](ShipRecord& s) {
         s.fighterBays = 4;
         s.torpedoType = 1;
         s.launcherCount = 1;
         s.ammunition = 10;
       },
       192 + 10 + 200 + 200, 192 + 10 + 200 + 200},
      {"ammunition without bays or launchers counts nothing",
       [](ShipRecord& s) { s.ammunition = 300; }, 192, 192},
  };
  for (const Case& c : cases) {
    // A new fixture for each row keeps one row's changes out of the next.
    PointFixture f;
    c.change(f.ship);
    EXPECT_EQ(shipUsedPoints(*f.ref, f.ship), c.used) << c.what;
    EXPECT_EQ(shipPointScore(*f.ref, f.ship), c.score) << c.what;
  }
}

// The engine type is still valid here; the hull's count of 0 is what removes the 74 engine points.
TEST(ShipPoints, HullWithoutEnginesStillNeedsNoEngineCount) {
  PointFixture f;
  f.ref->hullSpecs[0].engineCount = 0;
  EXPECT_EQ(shipUsedPoints(*f.ref, f.ship), 110 + 8);
}

// Each type is tried at 0 and at a number past its table. The rest of the ship must still count:
// without a hull only the beams' 8 points remain, as the engine count comes from the hull, and
// with torpedo 11 the 40 fighters still bring 800.
TEST(ShipPoints, TypesOutsideTheirTablesAddNothingForThatPart) {
  struct Case {
    const char* what;
    void (*change)(ShipRecord&);
    std::int64_t used;
  };
  const Case cases[] = {
      // Without a hull there is no engine count either.
      {"hull 0", [](ShipRecord& s) { s.hullType = 0; }, 8},
      {"hull 106", [](ShipRecord& s) { s.hullType = 106; }, 8},
      {"engine 0", [](ShipRecord& s) { s.engineType = 0; }, 110 + 8},
      {"engine 10", [](ShipRecord& s) { s.engineType = 10; }, 110 + 8},
      {"beam 0", [](ShipRecord& s) { s.beamType = 0; }, 184},
      {"beam 11", [](ShipRecord& s) { s.beamType = 11; }, 184},
      {"torpedo 0: neither launchers nor torpedoes",
       [](ShipRecord& s) {
         s.launcherCount = 2;
         s.ammunition = 40;
         s.torpedoType = 0;
       },
       192},
      {"torpedo 11, fighters still count",
       [](ShipRecord& s) {
         s.launcherCount = 2;
         s.fighterBays = 1;
         s.ammunition = 40;
         s.torpedoType = 11;
       },
       192 + 800},
  };
  for (const Case& c : cases) {
    PointFixture f;
    c.change(f.ship);
    EXPECT_EQ(shipUsedPoints(*f.ref, f.ship), c.used) << c.what;
  }
}

TEST(ShipPoints, LargeValuesDoNotWrapAt16Bits) {
  PointFixture f;
  f.ship.beamCount = 0;
  f.ship.launcherCount = 1;
  f.ship.torpedoType = 1;
  f.ship.ammunition = 65535;  // (11 + 9) x 65535 = 1310700, past 65535
  f.ship.tritanium = 65535;
  f.ship.duranium = 65535;
  f.ship.molybdenum = 65535;
  f.ship.supplies = 65535;
  f.ship.mc = 65535;
  EXPECT_EQ(shipUsedPoints(*f.ref, f.ship), 184 + 10 + 1310700);
  // Three minerals at 3 each make the factor 9; supplies and money make the factor 2.
  EXPECT_EQ(shipPointScore(*f.ref, f.ship), 184 + 10 + 1310700 + 9 * 65535 + 2 * 65535);

  // The largest parts a file can describe stay exact, even past 32 bits.
  HullSpec& hull = f.ref->hullSpecs[0];
  hull.mineralCosts = {65535, 65535, 65535};
  hull.mcCost = 65535;
  hull.engineCount = 65535;
  EngineSpec& engine = f.ref->engineSpecs[0];
  engine.mineralCosts = {65535, 65535, 65535};
  engine.mcCost = 65535;
  // With no launchers and no bays, the 65535 pieces of ammunition left from above count nothing,
  // and the beams are already gone.
  f.ship.launcherCount = 0;
  f.ship.fighterBays = 0;
  // Three minerals at 3 each plus the money cost make 10 x 65535 = 655350 per part. One hull and
  // 65535 such engines come to 42949017600, so the product has to be worked in 64 bits.
  const std::int64_t part = 10 * std::int64_t{65535};
  EXPECT_EQ(shipUsedPoints(*f.ref, f.ship), part + 65535 * part);
}

}  // namespace
}  // namespace quellmar
