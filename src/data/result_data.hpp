// Everything a turn file reports, filled once by loadResultFile and then only read.
// Tables have fixed capacities; entries above a section's count hold nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/combat_record.hpp"
#include "data/planet_records.hpp"
#include "data/ship_records.hpp"
#include "data/turn_records.hpp"

namespace quellmar {

// Ships, targets, planets and starbases: as many of each.
inline constexpr std::size_t recordCapacity = 500;
inline constexpr std::size_t shipCapacity = recordCapacity;
inline constexpr std::size_t targetCapacity = recordCapacity;
inline constexpr std::size_t planetCapacity = recordCapacity;
inline constexpr std::size_t starbaseCapacity = recordCapacity;
inline constexpr std::size_t messageCapacity = 100;
inline constexpr std::size_t combatCapacity = 100;

struct ResultData {
  std::uint16_t shipCount = 0;
  std::uint16_t targetCount = 0;
  std::uint16_t planetCount = 0;
  std::uint16_t starbaseCount = 0;
  std::uint16_t messageCount = 0;
  std::uint16_t combatCount = 0;
  // Record n (1-based) is element [n - 1].
  std::array<ShipRecord, shipCapacity> shipRecords{};
  std::array<TargetRecord, targetCapacity> targetRecords{};
  std::array<PlanetRecord, planetCapacity> planetRecords{};
  std::array<StarbaseRecord, starbaseCapacity> starbaseRecords{};
  std::array<MessageEntry, messageCapacity> messageEntries{};
  std::array<ShipPosition, ship_position_layout::count> shipPositions{};  // by ship number
  TurnInfo turnInfo{};
  std::array<CombatRecord, combatCapacity> combatRecords{};
};

}  // namespace quellmar
