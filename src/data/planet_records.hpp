// The own planet (85 bytes) and starbase (156 bytes) of a turn file: the decoded
// fields, and beside each field its byte offset in the stored record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"

namespace quellmar {

struct PlanetRecord {
  std::uint16_t owner = 0;  // 0: no owner
  std::uint16_t planetId = 0;
  std::array<char, 3> friendlyCode{};
  std::uint16_t mines = 0;
  std::uint16_t factories = 0;
  std::uint16_t defense = 0;
  std::int32_t neutronium = 0;
  std::int32_t tritanium = 0;
  std::int32_t duranium = 0;
  std::int32_t molybdenum = 0;
  std::int32_t colonists = 0;  // clans
  std::int32_t supplies = 0;
  std::int32_t money = 0;
  std::int32_t neutroniumPlus = 0;
  std::int32_t tritaniumPlus = 0;
  std::int32_t duraniumPlus = 0;
  std::int32_t molybdenumPlus = 0;
  std::uint16_t colonistTax = 0;
  std::uint16_t nativeTax = 0;
  std::uint16_t colonistHappiness = 0;
  std::uint16_t nativeHappiness = 0;
  std::int32_t natives = 0;      // clans
  std::uint16_t nativeRace = 0;  // 0: no natives
  std::uint16_t temperature = 0;
};

namespace planet_layout {
inline constexpr std::size_t size = 85;
inline constexpr std::size_t owner = 0;
inline constexpr std::size_t planetId = 2;
inline constexpr std::size_t friendlyCode = 4;
inline constexpr std::size_t mines = 7;
inline constexpr std::size_t factories = 9;
inline constexpr std::size_t defense = 11;
inline constexpr std::size_t neutronium = 13;
inline constexpr std::size_t tritanium = 17;
inline constexpr std::size_t duranium = 21;
inline constexpr std::size_t molybdenum = 25;
inline constexpr std::size_t colonists = 29;
inline constexpr std::size_t supplies = 33;
inline constexpr std::size_t money = 37;
inline constexpr std::size_t neutroniumPlus = 41;
inline constexpr std::size_t tritaniumPlus = 45;
inline constexpr std::size_t duraniumPlus = 49;
inline constexpr std::size_t molybdenumPlus = 53;
inline constexpr std::size_t colonistTax = 65;
inline constexpr std::size_t nativeTax = 67;
inline constexpr std::size_t colonistHappiness = 69;
inline constexpr std::size_t nativeHappiness = 71;
inline constexpr std::size_t natives = 75;
inline constexpr std::size_t nativeRace = 79;
inline constexpr std::size_t temperature = 81;
}  // namespace planet_layout

// Storage arrays are indexed from 0 here: element i of the game (1-based) is [i - 1].
struct StarbaseRecord {
  std::uint16_t planetId = 0;
  std::uint16_t owner = 0;
  std::uint16_t defense = 0;
  std::uint16_t damage = 0;
  std::uint16_t engineTech = 0;
  std::uint16_t hullTech = 0;
  std::uint16_t beamTech = 0;
  std::uint16_t torpedoTech = 0;
  std::array<std::uint16_t, 9> engineStorage{};
  std::array<std::uint16_t, 20> hullStorage{};  // by hull slot of the player of the turn
  std::array<std::uint16_t, 10> beamStorage{};
  std::array<std::uint16_t, 10> torpedoStorage{};
  std::uint16_t fighters = 0;
};

namespace starbase_layout {
inline constexpr std::size_t size = 156;
inline constexpr std::size_t planetId = 0;
inline constexpr std::size_t owner = 2;
inline constexpr std::size_t defense = 4;
inline constexpr std::size_t damage = 6;
inline constexpr std::size_t engineTech = 8;
inline constexpr std::size_t hullTech = 10;
inline constexpr std::size_t beamTech = 12;
inline constexpr std::size_t torpedoTech = 14;
inline constexpr std::size_t engineStorage = 16;
inline constexpr std::size_t hullStorage = 34;
inline constexpr std::size_t beamStorage = 74;
inline constexpr std::size_t torpedoStorage = 94;
inline constexpr std::size_t fighters = 134;
}  // namespace starbase_layout

PlanetRecord decodePlanetRecord(Bytes bytes);
void encodePlanetRecord(const PlanetRecord& planet, MutableBytes bytes);
StarbaseRecord decodeStarbaseRecord(Bytes bytes);
void encodeStarbaseRecord(const StarbaseRecord& base, MutableBytes bytes);

}  // namespace quellmar
