// One combat recording (100 bytes): both sides before the battle and its seed.
// Pairs are indexed by side: [0] is side 1, [1] is side 2.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"
#include "data/record_fields.hpp"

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
inline constexpr std::size_t sideSize = 42;
}  // namespace combat_layout

// Offsets from the start of the side: 12 for side 1, 54 for side 2.
template <>
struct RecordFields<CombatSide> {
  static constexpr std::string_view name = "combat side";
  using C = CombatSide;
  static constexpr auto list = std::tuple{
      field("name", &C::name, 0, "", "the ship's or planet's name, trimmed", FieldForm::trimmed),
      field("damage", &C::damage, 20, "%", "damage before the battle"),
      field("crew", &C::crew, 22, "", "crew (the combat page shows it for a starship only)"),
      field("owner", &C::owner, 26, "", "owner race 1 to 11; 0 on side 2 marks a stale recording"),
      field("beamType", &C::beamType, 30, "",
            "beam type 1 to 10; looked up only when beamCount is not 0"),
      field("beamCount", &C::beamCount, 32, "", "number of beam weapons"),
      field("fighterBays", &C::fighterBays, 34, "", "number of fighter bays"),
      field("torpedoType", &C::torpedoType, 36, "",
            "torpedo type 1 to 10; looked up only without bays and with launchers"),
      field("ammunition", &C::ammunition, 38, "",
            "fighters carried with bays, else torpedoes carried with launchers"),
      field("launcherCount", &C::launcherCount, 40, "", "number of torpedo launchers"),
  };
};

// The pairs hold side 1 and side 2; the export writes each pair's half in its side.
template <>
struct RecordFields<CombatRecord> {
  static constexpr std::string_view name = "combat record";
  using C = CombatRecord;
  static constexpr auto list = std::tuple{
      field("randomSeed", &C::randomSeed, 0, "", "the battle's random seed"),
      field("isPlanet", &C::isPlanet, 4, "", "per side: not 0 for a planet, 0 for a starship"),
      field("combatMass", &C::combatMass, 8, "kt", "per side: combat mass"),
      nestedRecords("sides", &C::sides, 12, combat_layout::sideSize, "the two sides"),
      field("shieldPower", &C::shieldPower, 96, "%", "per side: shield power before the battle"),
  };
};

// A record whose side 2 has owner 0 reports a battle that is no longer valid.
inline bool staleBattle(const CombatRecord& record) {
  return record.sides[1].owner == 0;
}

void encodeCombatRecord(const CombatRecord& record, MutableBytes bytes);

}  // namespace quellmar
