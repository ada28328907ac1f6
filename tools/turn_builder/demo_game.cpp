// The demo turn of race 4: ships of every kind, planets with and without natives and
// owners, starbases with full storage, targets, messages, combat records and scores.
#include "turn_builder/demo_game.hpp"

#include <string>

#include "turn_builder/demo_parts.hpp"

namespace quellmar::builder {
namespace {

// Ships, starbases, seven of the eight planets and the turn's player field take this number. The
// sides in addCombat spell out 4 themselves, so a change here has to be made there too.
constexpr std::uint16_t demoPlayer = 4;

// Rows fill these fields by position, so a field added or moved here shifts the values of every
// row in shipLines. The next numeric field usually accepts a shifted value without complaint.
struct ShipLine {
  std::uint16_t id;
  const char* name;
  std::uint16_t hull, engine, beamType, beams, bays, torpedoType, launchers, ammunition;
  // The planet counts from 1 and serves only to find the ship's place on the star chart. It needs
  // no row in planetLines: Pilgrim Spark is at planet 107, which has none.
  std::uint16_t mission, intercept, tow, planet;
  std::int16_t dx, dy;
  std::uint16_t warp, damage;
};

// Hull n is of kind (n - 1) % 7 of the demo's hull list: freighters on freighter
// hulls, carriers on carrier hulls.
// id, name, hull, engine, beam type, beams, bays, torpedo type, launchers, ammunition,
// mission, intercept, tow, at planet, dx, dy, warp, damage
constexpr ShipLine shipLines[] = {
    {12, "Brass Lantern", 30, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 17, 42, -18, 7, 0},
    {31, "Wayward Ember", 32, 7, 3, 4, 0, 4, 2, 20, 4, 0, 0, 23, 0, 0, 0, 0},
    {44, "Hollow Crown", 33, 8, 6, 6, 8, 0, 0, 40, 5, 0, 0, 23, -60, 35, 9, 12},
    {57, "Silt Runner", 38, 5, 0, 0, 0, 0, 0, 0, 7, 0, 12, 41, -7, 3, 4, 0},
    {63, "Needle of Vey", 41, 6, 5, 3, 0, 6, 3, 18, 8, 201, 0, 58, 120, 96, 9, 0},
    {78, "Quiet Marrow", 45, 6, 2, 2, 0, 7, 4, 60, 3, 0, 0, 64, 0, 0, 0, 0},
    {90, "Cinder Gull", 44, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 71, -33, -41, 6, 0},
    {102, "Tallow Reach", 52, 7, 4, 2, 0, 0, 0, 0, 9, 0, 0, 88, 0, 0, 0, 35},
    {115, "Moth Regent", 56, 8, 8, 5, 0, 9, 5, 44, 26, 31, 8, 88, 15, 0, 5, 0},
    {120, "Lark of Osse", 22, 3, 0, 0, 0, 0, 0, 0, 21, 30, 7, 17, 4, 4, 3, 61},
    {133, "Gallowglass", 61, 9, 10, 8, 10, 0, 0, 85, 40, 0, 0, 93, 0, 0, 0, 0},
    {148, "Pilgrim Spark", 15, 2, 1, 1, 0, 1, 1, 5, 8, 0, 0, 107, 300, -250, 9, 0},
};

struct PlanetLine {
  std::uint16_t id, owner;
  const char* code;
  std::uint16_t mines, factories, defense;
  std::int32_t colonists, natives;
  std::uint16_t nativeRace, temperature, colonistTax, nativeTax, happy, nativeHappy;
};

// The planets of all three starbases need a row here with the demo player as owner, as
// addStarbases sets the bases' owner without looking at this table.
constexpr PlanetLine planetLines[] = {
    {17, demoPlayer, "abc", 84, 112, 40, 5230, 0, 0, 48, 7, 0, 98, 0},
    {23, demoPlayer, "HQ1", 212, 305, 120, 18420, 31000, 3, 61, 12, 5, 92, 100},
    {41, demoPlayer, "xx9", 15, 22, 8, 410, 2500, 7, 12, 2, 0, 100, 87},
    {58, demoPlayer, "mfm", 0, 5, 0, 90, 0, 0, 97, 0, 0, 70, 0},
    {64, demoPlayer, "NUK", 40, 60, 25, 1200, 14800, 1, 35, 15, 12, 44, 23},
    {71, 0, "???", 3, 0, 0, 35, 6200, 9, 74, 0, 0, 50, 66},
    {88, demoPlayer, "7T7", 150, 180, 90, 9900, 0, 0, 55, 10, 0, 85, 0},
    {93, demoPlayer, "bse", 99, 140, 61, 7600, 42000, 5, 40, 9, 7, 90, 95},
};

// The newline goes before each numbered line, so the suffix can still be added to every fourth one
// and the text ends in a single newline. A count of 29 after "Long range scan log" gives 850
// bytes; a thirtieth line would make 877, past the 860 that a message holds.
std::string numberedLines(const char* header, int count) {
  std::string text = header;
  for (int i = 1; i <= count; ++i) {
    text += "\nLine " + std::to_string(i) + " of the long report";
    if (i % 4 == 0) text += " (cont.)";
  }
  return text + "\n";
}

// Two entries are built by numberedLines at program start, so the array can't be constexpr, and
// makeDemoGame must not run from another file's static initialiser. The texts vary in shape on
// purpose of coverage: blank lines, long reports, and one entry without a final newline.
const std::string messageTexts[] = {
    "Welcome to turn 37, Halvek commander.\n",
    "From: Orrin Tribunal\n\nWe propose an armistice along the\nQuorran rim. Reply by turn 40.\n",
    "Starbase report: Kathra\n\nConstruction of the orbital dock is\ncomplete. Three hulls wait in "
    "storage.\n",
    "Mine field 14 at (1844, 2210)\nRadius 82 ly, 6724 mines.\n",
    "Colonists on Velmi report unrest.\nHappiness has dropped to 44.\nRaise morale or lower the "
    "tax rate\nbefore riots begin.\n",
    "Distress signal from the Lark of Osse:\nHull damage 61 percent.\nRequesting escort to the "
    "nearest base.\n",
    numberedLines("Sensor sweep summary", 12),
    "From: Drusse Corsairs\n\nYour freighters pass our space at\ntheir own risk. Tribute "
    "accepted.\n",
    numberedLines("Long range scan log", 29),
    "Natives of Dorin greet the new\ngovernor with a feast.",
    "Ion storm 3 moving towards (2012, 1770)\nat warp 6. Voltage 140 MeV.\n\nShips inside lose "
    "their shields.\n",
    "Host: turn 37 processed.\n",
};

// The mass depends on the hull number alone and runs from 60 to 356. Hull 30 gives 60 + 37 * 3 =
// 171, and hulls nine apart weigh the same.
std::uint16_t massOf(std::uint16_t hull) {
  return word(60 + 37 * (hull % 9));
}

// Reads the star chart, so the reference tables must be filled first. Records are appended in row
// order, while masses go to a separate table ordered by ship id.
void addShips(ResultData& result, const ReferenceData& reference) {
  for (const ShipLine& line : shipLines) {
    // Taking the slot and counting it in one step keeps shipCount equal to the number of records
    // begun.
    ShipRecord& ship = result.shipRecords[result.shipCount++];
    const StarChartEntry& at = reference.starChart[line.planet - 1];
    ship.id = line.id;
    ship.owner = demoPlayer;
    ship.friendlyCode = chars<3>(line.id % 2 ? "a7x" : "HYP");
    ship.warp = line.warp;
    ship.destinationDx = line.dx;
    ship.destinationDy = line.dy;
    // Ships in motion are a few light years off their planet.
    ship.x = word(at.x + (line.warp > 0 ? 5 : 0));
    // Together with the 5 in x this puts a moving ship just under 6 light years off. Brass
    // Lantern, at planet 17 on (1462, 1231), lands on (1467, 1234); a ship with warp 0 sits
    // exactly on its planet.
    ship.y = word(at.y + (line.warp > 0 ? 3 : 0));
    ship.engineType = line.engine;
    ship.hullType = line.hull;
    ship.beamType = line.beamType;
    ship.beamCount = line.beams;
    ship.fighterBays = line.bays;
    ship.torpedoType = line.torpedoType;
    ship.launcherCount = line.launchers;
    // One figure serves both weapons: Hollow Crown has 8 bays and no torpedo type with its 40,
    // Wayward Ember has launchers and no bays with its 20.
    ship.ammunition = line.ammunition;
    ship.mission = line.mission;
    ship.interceptTarget = line.intercept;
    ship.towTarget = line.tow;
    ship.damage = line.damage;
    // Having no beams is what marks a ship as a carrier of people and supplies here. Brass
    // Lantern, id 12, gets 52 clans and 120 supplies; a ship with beams gets 0 and 10.
    ship.clans = word(line.beams == 0 ? 40 + line.id : 0);
    ship.name = chars<20>(line.name);
    // Cargo comes from remainders of the id, so it varies by ship yet stays the same on each run.
    // Some holds come out empty: ship 115 has no duranium, since 115 is 5 * 23.
    ship.neutronium = word(50 + line.id % 90);
    ship.tritanium = word(line.id % 37);
    ship.duranium = word(line.id % 23);
    ship.molybdenum = word(line.id % 19);
    ship.supplies = word(line.beams == 0 ? 120 : 10);
    ship.mc = word(line.id * 7);
    // The index is the id less one, not the record's place. Targets write to the same table, so
    // ship and target ids must not overlap; here they are 12 to 148 and 201 to 266.
    result.shipPositions[line.id - 1].mass = massOf(line.hull);
  }
}

void addTargets(ResultData& result, const ReferenceData& reference) {
  struct TargetLine {
    std::uint16_t id, owner, warp, hull, course, planet;
    const char* name;
  };
  // No target belongs to the demo player, and owner 12 lies beyond the eleven named races. Black
  // Tithe and Salt Widow share planet 42 and so get the same position.
  constexpr TargetLine targetLines[] = {
      {201, 3, 9, 60, 135, 24, "Tribunal Verdict"},   {214, 5, 6, 18, 65535, 42, "Black Tithe"},
      {227, 5, 0, 12, 0, 42, "Salt Widow"},           {240, 8, 8, 77, 270, 65, "Unit Seven-Nine"},
      {253, 2, 4, 101, 65535, 90, "Hiss of Morning"}, {266, 12, 3, 5, 45, 130, "Nameless Drifter"},
  };
  for (const TargetLine& line : targetLines) {
    TargetRecord& target = result.targetRecords[result.targetCount++];
    const StarChartEntry& at = reference.starChart[line.planet - 1];
    // The offset differs from that of moving ships, so a target and a ship at one planet would not
    // coincide. Tribunal Verdict, at planet 24 on (1655, 1215), lands on (1666, 1209).
    target = TargetRecord{line.id,        line.owner, line.warp,   word(at.x + 11),
                          word(at.y - 6), line.hull,  line.course, chars<20>(line.name)};
    result.shipPositions[line.id - 1].mass = massOf(line.hull);
  }
}

void addPlanets(ResultData& result) {
  for (const PlanetLine& line : planetLines) {
    PlanetRecord& planet = result.planetRecords[result.planetCount++];
    planet.owner = line.owner;
    planet.planetId = line.id;
    planet.friendlyCode = chars<3>(line.code);
    planet.mines = line.mines;
    planet.factories = line.factories;
    planet.defense = line.defense;
    // Minerals follow from the planet's number: planet 23 has 189 neutronium, 63 tritanium, 35
    // duranium and 18 molybdenum.
    planet.neutronium = 120 + line.id * 3;
    planet.tritanium = 40 + line.id;
    planet.duranium = 25 + line.id % 13;
    planet.molybdenum = 12 + line.id % 17;
    planet.colonists = line.colonists;
    planet.supplies = line.factories + 31;
    // Whole-number division drops the remainder, so the 35 colonists of planet 71 add 3 and its
    // money is 253.
    planet.money = line.colonists / 10 + 250;
    planet.neutroniumPlus = 800 + line.id * 21;
    planet.tritaniumPlus = 300 + line.id * 5;
    // This one falls as the number rises and reaches zero at planet 300, so a row with a higher
    // number needs another formula.
    planet.duraniumPlus = 2100 - line.id * 7;
    planet.molybdenumPlus = 95 + line.id;
    planet.colonistTax = line.colonistTax;
    planet.nativeTax = line.nativeTax;
    planet.colonistHappiness = line.happy;
    planet.nativeHappiness = line.nativeHappy;
    planet.natives = line.natives;
    planet.nativeRace = line.nativeRace;
    planet.temperature = line.temperature;
  }
}

void addStarbases(ResultData& result) {
  // The loop bound and the formulas below are written for exactly three bases; defense, for one,
  // goes 200, 140, 80 and would soon run below zero.
  constexpr std::uint16_t basePlanets[] = {23, 88, 93};
  for (std::uint16_t n = 0; n < 3; ++n) {
    StarbaseRecord& base = result.starbaseRecords[result.starbaseCount++];
    base.planetId = basePlanets[n];
    base.owner = demoPlayer;
    base.defense = word(200 - 60 * n);
    base.damage = word(n == 2 ? 18 : 0);
    // Engine and hull levels fall from base to base while beam and torpedo levels rise: engines
    // 10, 7, 4 against torpedoes 1, 5, 9.
    base.engineTech = word(10 - 3 * n);
    base.hullTech = word(8 - 2 * n);
    base.beamTech = word(5 + n);
    base.torpedoTech = word(1 + 4 * n);
    // Each base stores a little of every list; the last one a lot of everything.
    for (std::size_t i = 0; i < base.engineStorage.size(); ++i)
      base.engineStorage[i] = word((i + n) % 3 == 0 ? 1 + i + 4 * n : 0);
    // Only the first sixteen slots are used, as many as fillDemoReference lists for a race. The
    // first base holds one hull in slots 0, 4, 8 and 12, the second two in 3, 7, 11 and 15, the
    // third three in 2, 6, 10 and 14.
    for (std::size_t i = 0; i < 16; ++i) base.hullStorage[i] = word((i + n) % 4 == 0 ? 1 + n : 0);
    for (std::size_t i = 0; i < base.beamStorage.size(); ++i)
      base.beamStorage[i] = word((i + 2 * n) % 3 == 1 ? 2 * i + 1 : 0);
    // For the first base slot 0 meets the condition but still stores 0, since the amount is the
    // slot number itself.
    for (std::size_t i = 0; i < base.torpedoStorage.size(); ++i)
      base.torpedoStorage[i] = word((i + n) % 2 == 0 ? i + 3 * n : 0);
    base.fighters = word(20 + 15 * n);
  }
}

void addMessages(ResultData& result) {
  for (const std::string& text : messageTexts)
    setMessageText(result.messageEntries[result.messageCount++], encodeMessageText(text));
}

// Nine numbers of one type follow the name, so the compiler can't catch a swapped pair. For Hollow
// Crown, 4, 6, 6, 8, 0, 0, 40, 350, 12 means owner 4, beam type 6, six beams, eight bays, no
// torpedoes, ammunition 40, crew 350 and damage 12.
CombatSide side(const char* name, std::uint16_t owner, std::uint16_t beamType, std::uint16_t beams,
                std::uint16_t bays, std::uint16_t torpedoType, std::uint16_t launchers,
                std::uint16_t ammunition, std::uint16_t crew, std::uint16_t damage) {
  CombatSide s;
  s.name = chars<20>(name);
  s.owner = owner;
  s.beamType = beamType;
  s.beamCount = beams;
  s.fighterBays = bays;
  s.torpedoType = torpedoType;
  s.launcherCount = launchers;
  s.ammunition = ammunition;
  s.crew = crew;
  s.damage = damage;
  return s;
}

void addCombat(ResultData& result) {
  // Only side 2 can be marked as a planet; side 1 is a ship of player 4 in each call. Masses are
  // passed in as they stand and are not those of massOf.
  auto add = [&](std::uint16_t seed, bool planet2, std::uint16_t mass1, std::uint16_t mass2,
                 CombatSide one, CombatSide two, std::uint16_t shield1, std::uint16_t shield2) {
    CombatRecord& record = result.combatRecords[result.combatCount++];
    record.randomSeed = seed;
    record.isPlanet = {0, word(planet2 ? 1 : 0)};
    record.combatMass = {mass1, mass2};
    record.sides = {one, two};
    record.shieldPower = {shield1, shield2};
  };
  add(17, false, 251, 178, side("Wayward Ember", 4, 3, 4, 0, 4, 2, 20, 180, 0),
      side("Tribunal Verdict", 3, 7, 6, 0, 8, 4, 36, 410, 5), 100, 100);
  add(342, true, 333, 96, side("Hollow Crown", 4, 6, 6, 8, 0, 0, 40, 350, 12),
      side("Salkovar", 5, 2, 3, 0, 0, 0, 0, 0, 0), 88, 100);
  add(9, false, 140, 140, side("Gallowglass", 4, 10, 8, 10, 3, 4, 85, 612, 0),
      side("Black Tithe", 5, 1, 2, 0, 2, 3, 12, 95, 40), 100, 60);
  // A stale record: side 2 has no owner, whatever side 1 holds.
  add(2201, false, 200, 0, side("Needle of Vey", 4, 5, 3, 0, 6, 3, 18, 120, 0),
      side("", 0, 0, 0, 0, 0, 0, 0, 0, 0), 100, 0);
  // 65535 is the largest value of the seed, mass and crew fields; code that read them as signed
  // 16-bit numbers would get -1.
  add(65535, false, 65535, 412, side("Moth Regent", 4, 8, 5, 0, 9, 5, 44, 65535, 0),
      side("Hiss of Morning", 2, 9, 10, 6, 0, 0, 50, 900, 0), 100, 100);
}

void addTurnInfo(ResultData& result) {
  TurnInfo& info = result.turnInfo;
  // The date takes ten characters and the time eight, with nothing between them, which fills the
  // field's 18 exactly.
  info.timestamp = chars<18>("11-22-301721:04:37");
  info.player = demoPlayer;
  // The message texts speak of turn 37 as well, so both change together.
  info.turn = 37;
  constexpr std::uint16_t scores[11][4] = {
      {31, 12, 20, 3}, {44, 25, 9, 4}, {27, 18, 14, 2}, {8, 8, 4, 3},
      {19, 30, 6, 1},  {12, 4, 22, 2}, {35, 16, 19, 5}, {3, 1, 2, 0},
      {22, 11, 11, 2}, {6, 2, 3, 0},   {15, 9, 7, 1},
  };
  for (std::size_t r = 0; r < 11; ++r)
    info.scores[r] = ScoreEntry{scores[r][0], scores[r][1], scores[r][2], scores[r][3]};
}

}  // namespace

// The reference tables come first because ships and targets take their positions from the star
// chart. The other steps don't read one another's records, but each appends at its own counter,
// which must start at zero.
DemoGame makeDemoGame() {
  DemoGame game{std::make_unique<ResultData>(), std::make_unique<ReferenceData>(), {}};
  fillDemoReference(*game.reference);
  addShips(*game.result, *game.reference);
  addTargets(*game.result, *game.reference);
  addPlanets(*game.result);
  addStarbases(*game.result);
  addMessages(*game.result);
  addCombat(*game.result);
  addTurnInfo(*game.result);
  return game;
}

}  // namespace quellmar::builder
