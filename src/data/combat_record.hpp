// One combat recording (100 bytes): both sides before the battle and its seed.
// Pairs are indexed by side: [0] is side 1, [1] is side 2.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"

namespace quellmar {

struct CombatSide {
  std::array<char, 20> name{};
  std::uint16_t damage = 0;
  std::uint16_t crew = 0;
  std::uint16_t owner = 0;
  std::uint16_t beamType = 0;
  std::uint16_t beamCount = 0;
  std::uint16_t fighterBays = 0;
  std::uint16_t torpedoType = 0;
  std::uint16_t ammunition = 0;
  std::uint16_t launcherCount = 0;
};

struct CombatRecord {
  std::uint16_t randomSeed = 0;
  std::array<std::uint16_t, 2> isPlanet{};
  std::array<std::uint16_t, 2> combatMass{};
  std::array<CombatSide, 2> sides{};
  std::array<std::uint16_t, 2> shieldPower{};
};

namespace combat_layout {
inline constexpr std::size_t size = 100;
inline constexpr std::size_t randomSeed = 0;
inline constexpr std::size_t isPlanet = 4;      // + 2 per side
inline constexpr std::size_t combatMass = 8;    // + 2 per side
inline constexpr std::size_t sides = 12;        // + sideSize per side
inline constexpr std::size_t shieldPower = 96;  // + 2 per side
inline constexpr std::size_t sideSize = 42;
namespace side {
inline constexpr std::size_t name = 0;
inline constexpr std::size_t damage = 20;
inline constexpr std::size_t crew = 22;
inline constexpr std::size_t owner = 26;
inline constexpr std::size_t beamType = 30;
inline constexpr std::size_t beamCount = 32;
inline constexpr std::size_t fighterBays = 34;
inline constexpr std::size_t torpedoType = 36;
inline constexpr std::size_t ammunition = 38;
inline constexpr std::size_t launcherCount = 40;
}  // namespace side
}  // namespace combat_layout

// A record whose side 2 has owner 0 reports a battle that is no longer valid.
inline bool staleBattle(const CombatRecord& record) {
  return record.sides[1].owner == 0;
}

CombatRecord decodeCombatRecord(Bytes bytes);
void encodeCombatRecord(const CombatRecord& record, MutableBytes bytes);

}  // namespace quellmar
