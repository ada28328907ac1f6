// Every lookup with a key taken from a file goes through these: a key outside its
// table gives nullptr, never a read outside the table.
#pragma once

#include <cstdint>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"

namespace quellmar {

// Turns a 1-based key into a pointer to its table entry, with one shared range check behind typed
// finders for each table. For the 105 hulls, key 105 gives element 104, while 0 and 106 give
// nullptr. The pointer leads into the caller's object and stays valid no longer than that object.
template <typename Table>
auto* entryOrNull(const Table& table, std::uint32_t key) {
  return key >= 1 && key <= table.size() ? &table[key - 1] : nullptr;
}

inline const HullSpec* findHull(const ReferenceData& ref, std::uint32_t hullType) {
  return entryOrNull(ref.hullSpecs, hullType);
}
inline const BeamSpec* findBeam(const ReferenceData& ref, std::uint32_t beamType) {
  return entryOrNull(ref.beamSpecs, beamType);
}
inline const TorpSpec* findTorpedo(const ReferenceData& ref, std::uint32_t torpedoType) {
  return entryOrNull(ref.torpSpecs, torpedoType);
}
inline const EngineSpec* findEngine(const ReferenceData& ref, std::uint32_t engineType) {
  return entryOrNull(ref.engineSpecs, engineType);
}
inline const PlanetName* findPlanetName(const ReferenceData& ref, std::uint32_t planetId) {
  return entryOrNull(ref.planetNames, planetId);
}
// A pointer here does not prove that a chart was loaded: without one, planets 1 to 500 still give
// an entry, with x and y both 0.
inline const StarChartEntry* findStarChartEntry(const ReferenceData& ref, std::uint32_t planet) {
  return entryOrNull(ref.starChart, planet);
}
inline const RaceAdjective* findRaceAdjective(const ReferenceData& ref, std::uint32_t race) {
  return entryOrNull(ref.raceAdjectives, race);
}
inline const RaceShortName* findRaceShortName(const ReferenceData& ref, std::uint32_t race) {
  return entryOrNull(ref.raceShortNames, race);
}
inline const HullSlots* findHullSlots(const ReferenceData& ref, std::uint32_t player) {
  return entryOrNull(ref.trueHulls, player);
}
// Looks in the turn's result instead of the reference tables. The key is the ship's number, not
// the index of a record in shipRecords.
inline const ShipPosition* findShipPosition(const ResultData& result, std::uint32_t shipId) {
  return entryOrNull(result.shipPositions, shipId);
}

}  // namespace quellmar
