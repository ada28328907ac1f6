// The values shown beside the raw fields, on small fixtures: each equals what the
// viewer's own function gives for the same record, and the cases with a known
// answer give that answer; a key outside its table gives null, never a guess.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "export_testing.hpp"
#include "rules/location_text.hpp"
#include "rules/mission_text.hpp"
#include "rules/planet_formulas.hpp"
#include "rules/ship_points.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::testing {
namespace {

using builder::chars;
using nlohmann::json;

// Holds a small turn in memory, with reference data chosen so that lookups have known hits and
// known misses. A test fills records through result, sets the matching count and then calls
// exported(). Tables are indexed from 0 while records carry numbers from 1, so hull 5 sits at
// hullSpecs[4] and player 2 at row 1 of the race tables and hull slots.
struct DerivedTurn : ViewFixture {
  DerivedTurn() {
    ReferenceData& ref = *reference;
    // Planet 7, Alpha, at (950,870); every other planet far off in a corner.
    for (auto& entry : ref.starChart) entry = StarChartEntry{9000, 9000};
    ref.starChart[6] = StarChartEntry{950, 870};
    ref.planetNames[6] = chars<20>("Alpha");
    ref.hullSpecs[0] = HullSpec{chars<30>("Tern Class Scout"), {10, 5, 5}, 2, 50};
    ref.hullSpecs[4] = HullSpec{chars<30>("Orle Class Cruiser"), {1, 1, 1}, 1, 1};
    ref.engineSpecs[0] = EngineSpec{chars<20>("Plod Drive"), 10, {3, 3, 3}};
    ref.beamSpecs[0] = BeamSpec{chars<20>("Glim Ray"), 1, {1, 0, 0}};
    ref.torpSpecs[1] = TorpSpec{chars<20>("Sting Mk 2"), 5, 7, {1, 1, 1}};
    ref.raceShortNames[1] = chars<20>("Vossic Leagues");
    ref.raceAdjectives[1] = chars<12>("Vossic");
    ref.trueHulls[1][1] = 5;  // player 2, slot 2: hull 5
    ref.trueHulls[1][2] = 0;  // slot 3 names no hull
    // A starbase's hull slots are read through this player's row, so 2 here pairs with
    // trueHulls[1].
    result->turnInfo.player = 2;
  }

  // Parses the written text, so malformed output throws here. Each call exports afresh and sees
  // changes made to the records or settings since the last one.
  json exported() { return json::parse(exportOf(*this, ExportFormat::json)); }
};

// Stands 3 away from Alpha in x and heads for a point stored as offsets: 953 - 103 = 850 and 870 -
// 31 = 839. The cargo makes the points as built differ from the points with the load.
ShipRecord workedExampleShip() {
  ShipRecord ship;
  ship.id = 1;
  ship.owner = 2;
  ship.hullType = 1;
  ship.engineType = 1;
  ship.beamType = 1;
  ship.beamCount = 2;
  ship.tritanium = 10;
  ship.supplies = 5;
  ship.mc = 20;
  ship.x = 953;
  ship.y = 870;
  ship.destinationDx = -103;
  ship.destinationDy = -31;
  return ship;
}

TEST(DerivedShipValues, MatchTheViewersFunctionsAndTheKnownAnswers) {
  DerivedTurn turn;
  ResultData& r = *turn.result;
  r.shipRecords[0] = workedExampleShip();  // worth 192 built, 247 with its cargo
  ShipRecord& towing = r.shipRecords[1];
  towing = workedExampleShip();
  towing.mission = 7;
  towing.towTarget = 12;
  towing.launcherCount = 2;
  towing.torpedoType = 2;
  towing.ammunition = 10;
  // The counts of 3 and 1 make sure that a null name comes from the type and not from a missing
  // part. Types 0, 10 and 11 lie just outside the tables, below or above.
  ShipRecord& unknownParts = r.shipRecords[2];
  unknownParts.hullType = 0;
  unknownParts.engineType = 10;
  unknownParts.beamType = 11;
  unknownParts.beamCount = 3;
  unknownParts.torpedoType = 0;
  unknownParts.launcherCount = 1;
  unknownParts.mission = 9;
  unknownParts.owner = 2;
  ShipRecord& unarmed = r.shipRecords[3];  // types not looked up without the part
  unarmed.hullType = 1;
  unarmed.beamType = 11;
  unarmed.torpedoType = 11;
  unarmed.x = 950;
  unarmed.y = 870;
  ShipRecord& carrier = r.shipRecords[4];  // bays and tubes: the page shows only the bays
  // Copy only after the launchers, torpedo type and ammunition of towing are set. The same torpedo
  // type 2 that has a name on the second ship must then give null here, because of the bays.
  carrier = towing;
  carrier.fighterBays = 3;
  r.shipCount = 5;

  // Copied by value on purpose: the parsed document is a temporary that ends with this statement,
  // and a reference into it would dangle.
  const json ships = turn.exported()["ships"];
  ASSERT_EQ(ships.size(), 5u);
  // Proves agreement with the viewer's functions only. A change inside a shared function would
  // move both sides together, which is what the fixed answers below are there to catch.
  for (std::size_t i = 0; i < 5; ++i) {
    const ShipRecord& ship = r.shipRecords[i];
    const json& s = ships[i];
    EXPECT_EQ(s["missionText"],
              missionText(ship.mission, ship.interceptTarget, ship.towTarget, ship.owner).str());
    EXPECT_EQ(s["shipUsedPoints"], shipUsedPoints(*turn.reference, ship)) << i;
    EXPECT_EQ(s["shipPointScore"], shipPointScore(*turn.reference, ship)) << i;
    EXPECT_EQ(s["location"], locationText(*turn.reference, ship.x, ship.y).str()) << i;
  }
  EXPECT_EQ(ships[0]["shipUsedPoints"], 192);
  // The load adds 55, which fits 10 tritanium at 3 points each plus 5 supplies and 20 mc at 1
  // each.
  EXPECT_EQ(ships[0]["shipPointScore"], 247);
  EXPECT_EQ(ships[0]["hullName"], "Tern Class Scout");
  EXPECT_EQ(ships[0]["engineName"], "Plod Drive");
  EXPECT_EQ(ships[0]["beamName"], "Glim Ray");
  EXPECT_EQ(ships[0]["torpedoName"], nullptr);
  // A distance of exactly 3 still reads as near; the target at (953,871) in a later test, about
  // 3.16 away, is given a distance instead.
  EXPECT_EQ(ships[0]["location"], "(953,870), near Alpha");
  EXPECT_EQ(ships[0]["destinationX"], 850);
  EXPECT_EQ(ships[0]["destinationY"], 839);
  // The offsets to Alpha are 100 and 31, so the distance is the square root of 10961, about 104.7,
  // shown as 105.
  EXPECT_EQ(ships[0]["destinationLocation"], "(850,839), 105 LY from Alpha");
  EXPECT_EQ(ships[1]["missionText"], "Tow <12>");
  EXPECT_EQ(ships[1]["torpedoName"], "Sting Mk 2");
  EXPECT_EQ(ships[2]["missionText"], "Hisssssss");
  for (const char* key : {"hullName", "engineName", "beamName", "torpedoName"}) {
    EXPECT_EQ(ships[2][key], nullptr) << key;
  }
  EXPECT_EQ(ships[3]["beamName"], nullptr);
  EXPECT_EQ(ships[3]["torpedoName"], nullptr);
  EXPECT_EQ(ships[3]["location"], "(950,870), at Alpha");
  EXPECT_EQ(ships[4]["torpedoName"], nullptr);

  // The chart stays filled in the reference data, so the nulls below come from the setting alone.
  turn.settings.useXyplan = false;
  const json ignored = turn.exported();
  EXPECT_EQ(ignored["starChart"], nullptr);
  EXPECT_EQ(ignored["ships"][0]["location"], nullptr);
  EXPECT_EQ(ignored["ships"][0]["destinationLocation"], nullptr);
}

TEST(DerivedPlanetValues, MatchTheViewersFunctionsAndTheKnownAnswers) {
  DerivedTurn turn;
  ResultData& r = *turn.result;
  // The code abc is a plain default that both planets replace to test the alert code. Fields not
  // set here or below keep the defaults of PlanetRecord.
  auto planet = [](std::uint16_t id, std::uint16_t owner, std::int32_t colonists) {
    PlanetRecord p;
    p.planetId = id;
    p.owner = owner;
    p.colonists = colonists;
    p.friendlyCode = chars<3>("abc");
    return p;
  };
  r.planetRecords[0] = planet(7, 2, 300);  // supports 210 mines, 114 factories, 67 posts
  // One above the 210 allowed; the 114 factories equal their maximum and the 68 posts are one
  // above 67. Together they show that only a count above the maximum is exceeded.
  r.planetRecords[0].mines = 211;
  r.planetRecords[0].factories = 114;
  r.planetRecords[0].defense = 68;
  r.planetRecords[0].friendlyCode = chars<3>("NUK");
  r.planetRecords[0].temperature = 50;
  r.planetRecords[0].colonistHappiness = 95;
  r.planetRecords[0].nativeRace = 1;
  r.planetRecords[0].nativeHappiness = 80;
  r.planetRecords[1] = planet(501, 0, 300);  // no owner, a number beyond the names
  r.planetRecords[1].mines = 10;
  r.planetRecords[1].factories = 20;
  r.planetRecords[1].defense = 30;
  // The same letters as on the first planet but in lower case: the alert check must tell them
  // apart.
  r.planetRecords[1].friendlyCode = chars<3>("nuk");
  // Past the temperatures that have a climate, where the result is a fallback word and not null.
  r.planetRecords[1].temperature = 101;
  r.planetRecords[1].nativeRace = 10;
  r.planetCount = 2;
  r.starbaseRecords[0].planetId = 7;
  // A base at another planet between the two at planet 7, so the expected list is 1 and 3:
  // positions in the base records counted from 1.
  r.starbaseRecords[1].planetId = 8;
  r.starbaseRecords[2].planetId = 7;
  r.starbaseCount = 3;

  const json planets = turn.exported()["planets"];
  ASSERT_EQ(planets.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const PlanetRecord& p = r.planetRecords[i];
    const json& j = planets[i];
    EXPECT_EQ(j["maxMines"], maxMines(p.colonists));
    EXPECT_EQ(j["maxFactories"], maxFactories(p.colonists));
    EXPECT_EQ(j["maxDefense"], maxDefense(p.colonists));
    EXPECT_EQ(j["planetUsedPoints"], planetUsedPoints(p));
    EXPECT_EQ(j["planetPointScore"], planetPointScore(p));
    EXPECT_EQ(j["isAlertCode"], isAlertCode(p.friendlyCode));
  }
  const json& owned = planets[0];
  EXPECT_EQ(owned["name"], "Alpha");
  EXPECT_EQ(owned["ownerName"], "Vossic Leagues");
  EXPECT_EQ(owned["maxMines"], 210);
  EXPECT_EQ(owned["minesExceeded"], true);
  EXPECT_EQ(owned["factoriesExceeded"], false);  // equal to its maximum
  EXPECT_EQ(owned["defenseExceeded"], true);
  EXPECT_EQ(owned["isAlertCode"], true);
  EXPECT_EQ(owned["climate"], "warm");
  EXPECT_EQ(owned["colonistTrend"], "+");
  EXPECT_EQ(owned["colonistHappinessName"], "happy");
  EXPECT_EQ(owned["nativeRaceName"], "Humanoids");
  EXPECT_EQ(owned["nativeTrend"], "+");
  EXPECT_EQ(owned["nativeHappinessName"], "calm");
  EXPECT_EQ(owned["starbases"], json({1, 3}));

  const json& bare = planets[1];
  EXPECT_EQ(bare["name"], nullptr);
  // Owner 0 is a known case with its own word; an owner beyond the names, such as 12 in the target
  // test, gives null.
  EXPECT_EQ(bare["ownerName"], "unowned");
  // The total fits 5 points a mine, 4 a factory and 11 a defense post: 50 + 80 + 330.
  EXPECT_EQ(bare["planetUsedPoints"], 460);
  EXPECT_EQ(bare["maxMines"], 210);  // counted from the colonists without an owner too
  EXPECT_EQ(bare["isAlertCode"], false);
  EXPECT_EQ(bare["climate"], "unkown");
  EXPECT_EQ(bare["colonistTrend"], nullptr);
  EXPECT_EQ(bare["nativeRaceName"], nullptr);
  // An empty list, which is not equal to null: a planet without bases still has the key with an
  // array.
  EXPECT_EQ(bare["starbases"], json::array());
}

TEST(DerivedStarbaseValues, StorageListsWhatIsStockedWithNamesThroughThePlayersHullSlots) {
  DerivedTurn turn;
  ResultData& r = *turn.result;
  StarbaseRecord& base = r.starbaseRecords[0];
  base.planetId = 7;
  base.owner = 3;  // not the player: the slots are still the player's
  // Index 1 is slot 2, which the row of player 2 maps to hull 5, named by hullSpecs[4].
  base.hullStorage[1] = 3;
  base.hullStorage[2] = 1;
  base.engineStorage[0] = 4;
  base.engineStorage[8] = 2;  // engine 9: no name in the fixture, but a real entry
  base.beamStorage[0] = 6;
  base.torpedoStorage[1] = 8;
  r.starbaseCount = 1;

  json storage = turn.exported()["starbases"][0]["storage"];
  // Comparing the whole list also proves that slots with nothing in stock are left out. Slot 3 is
  // stocked but maps to hull 0, so the number stays and only the name is null.
  EXPECT_EQ(storage["hulls"], json::parse(R"([
      {"slot": 2, "count": 3, "hullType": 5, "name": "Orle Class Cruiser"},
      {"slot": 3, "count": 1, "hullType": 0, "name": null}])"));
  EXPECT_EQ(storage["engines"], json::parse(R"([
      {"type": 1, "count": 4, "name": "Plod Drive"},
      {"type": 9, "count": 2, "name": ""}])"));
  EXPECT_EQ(storage["beams"], json::parse(R"([{"type": 1, "count": 6, "name": "Glim Ray"}])"));
  EXPECT_EQ(storage["launchers"],
            json::parse(R"([{"type": 2, "count": 8, "name": "Sting Mk 2"}])"));

  r.turnInfo.player = 12;  // no row of hull slots
  storage = turn.exported()["starbases"][0]["storage"];
  // Null here differs from the 0 of slot 3 above: 0 was read from a row, while player 12 has no
  // row to read. The stocked slot is still listed.
  EXPECT_EQ(storage["hulls"][0]["hullType"], nullptr);
  EXPECT_EQ(storage["hulls"][0]["name"], nullptr);
}

TEST(DerivedTargetValues, OwnerHullMassCourseAndLocation) {
  DerivedTurn turn;
  ResultData& r = *turn.result;
  // The values go by position: id, owner, warp, x, y, hull type, course, name. Reordering the
  // members of TargetRecord would change what these numbers mean.
  r.targetRecords[0] = TargetRecord{5, 2, 6, 950, 870, 5, 0, chars<20>("Ash Heron")};
  // Built to miss: there is no mass for ship 501, no race 12 and no hull 106, and 65535 marks a
  // course that is not known.
  r.targetRecords[1] = TargetRecord{501, 12, 0, 953, 871, 106, 65535, chars<20>("Nobody")};
  r.targetRecords[2] = TargetRecord{6, 0, 0, 1, 1, 0, 359, chars<20>("")};
  // The mass comes from the ship positions, not from the target record; index 4 is ship 5, the id
  // of the first target.
  r.shipPositions[4].mass = 321;
  r.targetCount = 3;

  const json targets = turn.exported()["targets"];
  EXPECT_EQ(targets[0]["ownerName"], "Vossic Leagues");
  EXPECT_EQ(targets[0]["hullName"], "Orle Class Cruiser");
  EXPECT_EQ(targets[0]["mass"], 321);
  // Course 0 is a real value and must not be taken for a missing one.
  EXPECT_EQ(targets[0]["course"], 0);
  EXPECT_EQ(targets[0]["location"], "(950,870), at Alpha");
  EXPECT_EQ(targets[1]["ownerName"], nullptr);
  EXPECT_EQ(targets[1]["hullName"], nullptr);
  EXPECT_EQ(targets[1]["mass"], nullptr);
  EXPECT_EQ(targets[1]["course"], nullptr);
  EXPECT_EQ(targets[1]["location"], "(953,871), 3 LY from Alpha");
  EXPECT_EQ(targets[2]["ownerName"], "unowned");
  EXPECT_EQ(targets[2]["name"],
            std::string(20, ' '));  // all blanks: kept, as the viewer keeps them
}

TEST(DerivedCombatValues, SidesByKindOwnerAndArmament) {
  DerivedTurn turn;
  ResultData& r = *turn.result;
  CombatRecord& fight = r.combatRecords[0];
  // The largest 16-bit value is an ordinary seed, although the same number as a target's course
  // becomes null.
  fight.randomSeed = 65535;
  fight.isPlanet = {0, 1};
  fight.combatMass = {300, 120};
  fight.shieldPower = {100, 5};
  fight.sides[0].name = chars<20>("Ash Heron");
  fight.sides[0].owner = 2;
  fight.sides[0].crew = 250;
  // Bays decide what the ammunition is: with them the 40 are fighters and torpedoes is null, while
  // the planet's 9, with launchers and no bays set, are torpedoes.
  fight.sides[0].fighterBays = 3;
  fight.sides[0].launcherCount = 4;  // a carrier: the tubes do not count
  fight.sides[0].torpedoType = 2;
  fight.sides[0].ammunition = 40;
  fight.sides[1].name = chars<20>("Alpha");
  // Has no adjective, but it is not 0 either, so the record still counts as current.
  fight.sides[1].owner = 12;
  fight.sides[1].beamType = 99;  // no beams: never looked up
  fight.sides[1].launcherCount = 2;
  fight.sides[1].torpedoType = 2;
  fight.sides[1].ammunition = 9;
  // Named so that the comparison with the whole record at the end shows that nothing of a stale
  // fight gets out.
  r.combatRecords[1].sides[0].name = chars<20>("Ghost");
  r.combatRecords[1].sides[1].owner = 0;  // stale
  r.combatCount = 2;

  const json combat = turn.exported()["combat"];
  const json& carrier = combat[0]["sides"][0];
  const json& planet = combat[0]["sides"][1];
  EXPECT_EQ(combat[0]["stale"], false);
  EXPECT_EQ(combat[0]["randomSeed"], 65535);
  EXPECT_EQ(carrier["kind"], "starship");
  EXPECT_EQ(carrier["ownerAdjective"], "Vossic");
  EXPECT_EQ(carrier["fighters"], 40);
  EXPECT_EQ(carrier["torpedoes"], nullptr);
  EXPECT_EQ(carrier["torpedoName"], nullptr);
  EXPECT_EQ(carrier["combatMass"], 300);
  EXPECT_EQ(planet["kind"], "planet");
  EXPECT_EQ(planet["ownerAdjective"], nullptr);
  EXPECT_EQ(planet["beamName"], nullptr);
  EXPECT_EQ(planet["torpedoes"], 9);
  EXPECT_EQ(planet["torpedoName"], "Sting Mk 2");
  EXPECT_EQ(planet["shieldPower"], 5);
  EXPECT_EQ(combat[1], json::parse(R"({"stale": true, "randomSeed": null, "sides": null})"));
}

}  // namespace
}  // namespace quellmar::testing
