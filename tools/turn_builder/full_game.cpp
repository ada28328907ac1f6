// A turn filled to every capacity, for the load benchmark and the capacity tests.
#include <string>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/demo_parts.hpp"

namespace quellmar::builder {

// Values come from the running number by remainders, so they stay in range and repeat from run to
// run. The records don't use the star chart, unlike those of makeDemoGame.
DemoGame makeFullGame() {
  DemoGame game{std::make_unique<ResultData>(), std::make_unique<ReferenceData>(), {}};
  fillDemoReference(*game.reference);
  ResultData& result = *game.result;
  // The counts are set up front, so the loop below has to fill all 500 slots of each kind.
  result.shipCount = result.targetCount = result.planetCount = result.starbaseCount = 500;
  for (std::uint16_t n = 1; n <= 500; ++n) {
    const std::string name = "Vessel " + std::to_string(n);
    ShipRecord& ship = result.shipRecords[n - 1];
    ship.id = n;
    ship.owner = 4;
    // Adding 1 after the remainder keeps numbers starting at 1: ship 105 gets hull 1, ship 104
    // hull 105.
    ship.hullType = word(1 + n % 105);
    ship.engineType = word(1 + n % 9);
    ship.beamType = word(1 + n % 10);
    ship.beamCount = word(n % 7);
    ship.mission = word(n % 30);
    ship.name = chars<20>(name);
    // Ships run from (1001, 1999) to (1500, 1500) and targets go on from (1501, 1499) to (2000,
    // 1000), so no two share a place.
    ship.x = word(1000 + n);
    ship.y = word(2000 - n);
    result.targetRecords[n - 1] = TargetRecord{n,
                                               word(1 + n % 11),
                                               word(n % 10),
                                               word(1500 + n),
                                               word(1500 - n),
                                               word(1 + n % 105),
                                               word(n * 7 % 360),
                                               chars<20>("Stranger " + std::to_string(n))};
    PlanetRecord& planet = result.planetRecords[n - 1];
    planet.owner = 4;
    planet.planetId = n;
    planet.colonists = 100 * n;
    planet.temperature = word(n % 101);
    result.starbaseRecords[n - 1].planetId = n;
    result.starbaseRecords[n - 1].owner = 4;
    result.starbaseRecords[n - 1].engineStorage.fill(word(n % 5));
    // Ship n and target n have the same id here, so this one mass stands for both.
    result.shipPositions[n - 1].mass = word(100 + n);
  }
  result.messageCount = 100;
  result.combatCount = 100;
  for (std::size_t m = 0; m < 100; ++m) {
    std::string text;
    // Putting the current length in each line makes the lines of a message differ. The loop
    // overshoots and the resize cuts back to the exact capacity, often in the middle of a line.
    while (text.size() < messageTextCapacity)
      text += "Report " + std::to_string(m + 1) + " line " + std::to_string(text.size()) + "\n";
    text.resize(messageTextCapacity);
    setMessageText(result.messageEntries[m], encodeMessageText(text));
    CombatRecord& record = result.combatRecords[m];
    record.randomSeed = word(m * 31);
    record.sides[0].name = chars<20>("Vessel " + std::to_string(m + 1));
    record.sides[0].owner = 4;
    // Owners run from 1 to 11, so now and then, first at m = 3, both sides belong to player 4.
    record.sides[1].owner = word(1 + m % 11);
  }
  result.turnInfo.player = 4;
  result.turnInfo.turn = 99;
  return game;
}

}  // namespace quellmar::builder
