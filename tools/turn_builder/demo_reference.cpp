// The demo's reference tables: invented races, hulls, weapons, engines and a star
// chart of 500 planets with made-up names. Deterministic, so tests can rely on it.
#include "turn_builder/demo_game.hpp"

#include <string>

#include "turn_builder/demo_parts.hpp"

namespace quellmar::builder {
namespace {

// Column 0 fills the short names and column 1 the adjectives. The row is the race's index in both
// tables, so raceCount may not exceed these 11 rows.
constexpr const char* raceNames[11][2] = {
    {"Solvane League", "Solvane"},   {"Keshti Brood", "Keshti"},       {"Orrin Tribunal", "Orrin"},
    {"Halvek Clans", "Halvek"},      {"Drusse Corsairs", "Drusse"},    {"Miraal Synod", "Miraal"},
    {"Tchuvan Weavers", "Tchuvan"},  {"Quorra Collective", "Quorran"}, {"Ibbet Machines", "Ibbet"},
    {"Zenthar Remnant", "Zenthari"}, {"Palu Free Worlds", "Paluan"},
};

// Fifteen makers times seven kinds give 105 different hull names; a hullCount above 105 would make
// h / 7 run past this table.
constexpr const char* hullMakers[15] = {
    "Amberline", "Brindle", "Cobalt",  "Dunmere", "Eskar",  "Fennic",  "Gorrow", "Hesper",
    "Ivel",      "Jorun",   "Kestrel", "Lumen",   "Marrow", "Norwick", "Oskel",
};
// The position here scales a hull's costs and engine count, so reordering the kinds changes their
// prices too.
constexpr const char* hullKinds[7] = {"Scout",   "Freighter", "Frigate",   "Cruiser",
                                      "Carrier", "Destroyer", "Battleship"};

constexpr const char* beamNames[10] = {"Glimmer Ray", "Arc Pulse",   "Ion Needle", "Coil Lance",
                                       "Ember Beam",  "Flux Cutter", "Star Lash",  "Photon Scythe",
                                       "Nova Lance",  "Quell Cannon"};
constexpr const char* torpedoNames[10] = {
    "Spark Dart",   "Wasp Torpedo",  "Cinder Bolt",   "Hornet Mk 2", "Pale Comet",
    "Drift Lancer", "Graviton Seed", "Umbra Torpedo", "Sunbreaker",  "Void Needle"};
constexpr const char* engineNames[9] = {"Puff Drive 1",  "Ember Drive 2",    "Solar Sail 3",
                                        "Ion Push 4",    "Vortex Drive 5",   "Hyperion 6",
                                        "Quasar Coil 7", "Transwarp Veil 8", "Starlance 9"};

// Keep 24 entries, the modulus in planetName, and a lower-case first letter in each, which its
// step to a capital relies on.
constexpr const char* syllables[24] = {"ka",  "vel", "or", "mi",  "thra", "zun", "el",  "do",
                                       "rin", "sa",  "ur", "bel", "qua",  "nor", "is",  "te",
                                       "lo",  "mar", "ex", "ai",  "fen",  "go",  "hal", "ju"};

// Builds a name from the planet number alone, in unsigned arithmetic that wraps at 32 bits, so
// each run gives the same names. The multiplier is odd, so the seed's low bit is that of n: odd
// numbers get three syllables, even ones two.
std::string planetName(std::uint32_t n) {
  std::uint32_t seed = n * 2654435761u;
  std::string name;
  const int parts = 2 + static_cast<int>(seed % 2);
  for (int i = 0; i < parts; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The index comes from the upper bits, since the low bits of such a generator repeat in short
    // cycles.
    name += syllables[(seed >> 16) % 24];
  }
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  // Multiples of 77 get both suffixes, in this order; chars<20> later cuts what passes 20
  // characters.
  if (n % 7 == 0) name += " Prime";
  if (n % 11 == 0) name += " IV";
  return name;
}

}  // namespace

void fillDemoReference(ReferenceData& reference) {
  for (std::size_t r = 0; r < raceCount; ++r) {
    reference.raceShortNames[r] = chars<20>(raceNames[r][0]);
    reference.raceAdjectives[r] = chars<12>(raceNames[r][1]);
  }
  for (std::uint32_t n = 1; n <= planetNameCount; ++n) {
    reference.planetNames[n - 1] = chars<20>(planetName(n));
  }
  fillDemoStarChart(reference);
  for (std::size_t h = 0; h < hullCount; ++h) {
    const std::size_t kind = h % 7;
    // For h = 9 the kind is 2 and the maker index 1: a Brindle Class Frigate with mineral costs
    // 34, 23 and 31, two engines and an mcCost of 159.
    HullSpec& hull = reference.hullSpecs[h];
    hull.name = chars<30>(std::string(hullMakers[h / 7]) + " Class " + hullKinds[kind]);
    hull.mineralCosts = {word(10 + 12 * kind), word(5 + 9 * kind), word(3 + 14 * kind)};
    hull.engineCount = word(1 + kind / 2);
    hull.mcCost = word(40 + 55 * kind + h);
  }
  for (std::size_t b = 0; b < beamCount; ++b) {
    reference.beamSpecs[b] =
        BeamSpec{chars<20>(beamNames[b]), word(1 + 9 * b), {word(1 + b), word(b / 2), word(b)}};
    // Filled in the beam loop, so the torpedo tables must hold at least beamCount entries.
    reference.torpSpecs[b] = TorpSpec{chars<20>(torpedoNames[b]),
                                      word(1 + 4 * b),
                                      word(2 + 11 * b),
                                      {word(1 + b), word(1), word(b)}};
  }
  for (std::size_t e = 0; e < engineCount; ++e)
    reference.engineSpecs[e] = EngineSpec{chars<20>(engineNames[e]),
                                          word(1 + 17 * e),
                                          {word(1 + 2 * e), word(1 + e), word(e * e / 3)}};
  // Each race builds 16 hulls; its last four slots are empty.
  for (std::size_t p = 0; p < raceCount; ++p)
    for (std::size_t s = 0; s < 16; ++s)
      reference.trueHulls[p][s] = word(1 + (p * 9 + s * 3) % 105);
}

}  // namespace quellmar::builder
