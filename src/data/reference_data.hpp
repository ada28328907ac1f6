// The game's fixed tables from the reference files, filled once at start-up.
// Entry n (1-based, as the game numbers it) is element [n - 1]; the lookups in
// reference_lookup.hpp check a key taken from a file before they index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"

namespace quellmar {

struct StarChartEntry {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
};

struct HullSpec {
  std::array<char, 30> name{};
  std::array<std::uint16_t, 3> mineralCosts{};
  std::uint16_t engineCount = 0;
  std::uint16_t mcCost = 0;
};

struct BeamSpec {
  std::array<char, 20> name{};
  std::uint16_t mcCost = 0;
  std::array<std::uint16_t, 3> mineralCosts{};
};

struct TorpSpec {
  std::array<char, 20> name{};
  std::uint16_t torpedoMcCost = 0;
  std::uint16_t launcherMcCost = 0;
  std::array<std::uint16_t, 3> mineralCosts{};
};

struct EngineSpec {
  std::array<char, 20> name{};
  std::uint16_t mcCost = 0;
  std::array<std::uint16_t, 3> mineralCosts{};
};

inline constexpr std::size_t planetNameCount = 500;
inline constexpr std::size_t hullCount = 105;
inline constexpr std::size_t beamCount = 10;
inline constexpr std::size_t torpedoCount = 10;
inline constexpr std::size_t engineCount = 9;
inline constexpr std::size_t raceCount = 11;
inline constexpr std::size_t hullSlotCount = 20;

using PlanetName = std::array<char, 20>;
using RaceShortName = std::array<char, 20>;
using RaceAdjective = std::array<char, 12>;
using HullSlots = std::array<std::uint16_t, hullSlotCount>;

struct ReferenceData {
  std::array<PlanetName, planetNameCount> planetNames{};
  std::array<StarChartEntry, planetNameCount> starChart{};  // filled only without "ignore"
  std::array<HullSpec, hullCount> hullSpecs{};
  std::array<BeamSpec, beamCount> beamSpecs{};
  std::array<TorpSpec, torpedoCount> torpSpecs{};
  std::array<EngineSpec, engineCount> engineSpecs{};
  std::array<HullSlots, raceCount> trueHulls{};  // by player
  std::array<RaceShortName, raceCount> raceShortNames{};
  std::array<RaceAdjective, raceCount> raceAdjectives{};
};

namespace star_chart_layout {
inline constexpr std::size_t size = 6;
inline constexpr std::size_t x = 0;
inline constexpr std::size_t y = 2;
}  // namespace star_chart_layout

namespace hull_spec_layout {
inline constexpr std::size_t size = 60;
inline constexpr std::size_t name = 0;
inline constexpr std::size_t mineralCosts = 34;
inline constexpr std::size_t engineCount = 44;
inline constexpr std::size_t mcCost = 58;
}  // namespace hull_spec_layout

namespace beam_spec_layout {
inline constexpr std::size_t size = 36;
inline constexpr std::size_t name = 0;
inline constexpr std::size_t mcCost = 20;
inline constexpr std::size_t mineralCosts = 22;
}  // namespace beam_spec_layout

namespace torp_spec_layout {
inline constexpr std::size_t size = 38;
inline constexpr std::size_t name = 0;
inline constexpr std::size_t torpedoMcCost = 20;
inline constexpr std::size_t launcherMcCost = 22;
inline constexpr std::size_t mineralCosts = 24;
}  // namespace torp_spec_layout

namespace engine_spec_layout {
inline constexpr std::size_t size = 66;
inline constexpr std::size_t name = 0;
inline constexpr std::size_t mcCost = 20;
inline constexpr std::size_t mineralCosts = 22;
}  // namespace engine_spec_layout

namespace race_names_layout {
inline constexpr std::size_t shortNames = 330;
inline constexpr std::size_t shortNameSize = 20;
inline constexpr std::size_t adjectives = 550;
inline constexpr std::size_t adjectiveSize = 12;
inline constexpr std::size_t fileSize = 682;
}  // namespace race_names_layout

// `bytes` holds at least the record's size; the encoders fill the bytes that are read
// and leave the others as they are.
StarChartEntry decodeStarChartEntry(Bytes bytes);
void encodeStarChartEntry(const StarChartEntry& entry, MutableBytes bytes);
HullSpec decodeHullSpec(Bytes bytes);
void encodeHullSpec(const HullSpec& hull, MutableBytes bytes);
BeamSpec decodeBeamSpec(Bytes bytes);
void encodeBeamSpec(const BeamSpec& beam, MutableBytes bytes);
TorpSpec decodeTorpSpec(Bytes bytes);
void encodeTorpSpec(const TorpSpec& torpedo, MutableBytes bytes);
EngineSpec decodeEngineSpec(Bytes bytes);
void encodeEngineSpec(const EngineSpec& engine, MutableBytes bytes);

}  // namespace quellmar
