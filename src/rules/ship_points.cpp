/*
 * Prices a ship by looking up each part in the reference tables and multiplying its value by the
 * number fitted. The point score builds on that sum and adds the cargo.
 */
#include "rules/ship_points.hpp"

#include <array>

#include "data/reference_lookup.hpp"

namespace quellmar {
namespace {

std::int64_t partValue(const std::array<std::uint16_t, 3>& minerals, std::uint16_t money) {
  // Minerals of 10, 5 and 2 with 30 money give 3 x 17 + 30 = 81.
  return 3 * (std::int64_t{minerals[0]} + minerals[1] + minerals[2]) + money;
}

}  // namespace

std::int64_t shipUsedPoints(const ReferenceData& ref, const ShipRecord& ship) {
  std::int64_t total = 0;
  const HullSpec* hull = findHull(ref, ship.hullType);
  const EngineSpec* engine = findEngine(ref, ship.engineType);
  if (hull != nullptr) {
    total += partValue(hull->mineralCosts, hull->mcCost);
    if (engine != nullptr) {
      total += hull->engineCount * partValue(engine->mineralCosts, engine->mcCost);
    }
  }
  // With no beams fitted the type number is not even looked up, so whatever it holds has no
  // effect.
  if (ship.beamCount > 0) {
    if (const BeamSpec* beam = findBeam(ref, ship.beamType)) {
      total += ship.beamCount * partValue(beam->mineralCosts, beam->mcCost);
    }
  }
  if (ship.launcherCount > 0) {
    if (const TorpSpec* torpedo = findTorpedo(ref, ship.torpedoType)) {
      total += ship.launcherCount * partValue(torpedo->mineralCosts, torpedo->launcherMcCost);
      // Ammunition counts as torpedoes only with launchers and a known type: 10 of them at a cost
      // of 1 add 10 x (1 + 9) = 100.
      total += ship.ammunition * (std::int64_t{torpedo->torpedoMcCost} + 9);
    }
  }
  // Bays and launchers are counted each on their own, with the same ammunition.
  if (ship.fighterBays > 0) total += 20 * std::int64_t{ship.ammunition};
  return total;
}

std::int64_t shipPointScore(const ReferenceData& ref, const ShipRecord& ship) {
  const std::int64_t minerals = std::int64_t{ship.tritanium} + ship.duranium + ship.molybdenum;
  return shipUsedPoints(ref, ship) + 3 * minerals + ship.supplies + ship.mc;
}

}  // namespace quellmar
