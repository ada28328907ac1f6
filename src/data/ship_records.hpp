// The own ship (107 bytes) and the foreign ship in sight (34 bytes) of a turn file:
// the decoded fields, and beside each field its byte offset in the stored record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"

namespace quellmar {

struct ShipRecord {
  std::uint16_t id = 0;
  std::uint16_t owner = 0;
  std::array<char, 3> friendlyCode{};
  std::uint16_t warp = 0;
  std::int16_t destinationDx = 0;
  std::int16_t destinationDy = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t engineType = 0;
  std::uint16_t hullType = 0;
  std::uint16_t beamType = 0;
  std::uint16_t beamCount = 0;
  std::uint16_t fighterBays = 0;
  std::uint16_t torpedoType = 0;
  std::uint16_t ammunition = 0;
  std::uint16_t launcherCount = 0;
  std::uint16_t mission = 0;
  std::uint16_t towTarget = 0;
  std::uint16_t damage = 0;
  std::uint16_t clans = 0;
  std::array<char, 20> name{};
  std::uint16_t neutronium = 0;
  std::uint16_t tritanium = 0;
  std::uint16_t duranium = 0;
  std::uint16_t molybdenum = 0;
  std::uint16_t supplies = 0;
  std::uint16_t interceptTarget = 0;
  std::uint16_t mc = 0;
};

namespace ship_layout {
inline constexpr std::size_t size = 107;
inline constexpr std::size_t id = 0;
inline constexpr std::size_t owner = 2;
inline constexpr std::size_t friendlyCode = 4;
inline constexpr std::size_t warp = 7;
inline constexpr std::size_t destinationDx = 9;
inline constexpr std::size_t destinationDy = 11;
inline constexpr std::size_t x = 13;
inline constexpr std::size_t y = 15;
inline constexpr std::size_t engineType = 17;
inline constexpr std::size_t hullType = 19;
inline constexpr std::size_t beamType = 21;
inline constexpr std::size_t beamCount = 23;
inline constexpr std::size_t fighterBays = 25;
inline constexpr std::size_t torpedoType = 27;
inline constexpr std::size_t ammunition = 29;
inline constexpr std::size_t launcherCount = 31;
inline constexpr std::size_t mission = 33;
inline constexpr std::size_t towTarget = 37;
inline constexpr std::size_t damage = 39;
inline constexpr std::size_t clans = 43;
inline constexpr std::size_t name = 45;
inline constexpr std::size_t neutronium = 65;
inline constexpr std::size_t tritanium = 67;
inline constexpr std::size_t duranium = 69;
inline constexpr std::size_t molybdenum = 71;
inline constexpr std::size_t supplies = 73;
inline constexpr std::size_t interceptTarget = 103;
inline constexpr std::size_t mc = 105;
}  // namespace ship_layout

struct TargetRecord {
  std::uint16_t id = 0;
  std::uint16_t owner = 0;
  std::uint16_t warp = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t hullType = 0;
  std::uint16_t course = 0;  // 65535: heading unknown
  std::array<char, 20> name{};
};

inline constexpr std::uint16_t unknownCourse = 65535;

namespace target_layout {
inline constexpr std::size_t size = 34;
inline constexpr std::size_t id = 0;
inline constexpr std::size_t owner = 2;
inline constexpr std::size_t warp = 4;
inline constexpr std::size_t x = 6;
inline constexpr std::size_t y = 8;
inline constexpr std::size_t hullType = 10;
inline constexpr std::size_t course = 12;
inline constexpr std::size_t name = 14;
}  // namespace target_layout

// `bytes` holds at least the record's size; the encoders fill the bytes that are read
// and leave the others as they are.
ShipRecord decodeShipRecord(Bytes bytes);
void encodeShipRecord(const ShipRecord& ship, MutableBytes bytes);
TargetRecord decodeTargetRecord(Bytes bytes);
void encodeTargetRecord(const TargetRecord& target, MutableBytes bytes);

}  // namespace quellmar
