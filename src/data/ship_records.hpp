// The own ship (107 bytes) and the foreign ship in sight (34 bytes) of a turn file:
// the decoded fields, and their one field list (offsets, units, descriptions).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"
#include "data/record_fields.hpp"

namespace quellmar {

// Members carry no offsets; those stand in the field list below, so reordering members does not
// change the file format. Every member starts at zero.
struct ShipRecord {
  std::uint16_t id = 0;
  std::uint16_t owner = 0;
  // Exactly three characters with no terminating zero, so readers must take the data together with
  // the array's size.
  std::array<char, 3> friendlyCode{};
  std::uint16_t warp = 0;
  // A signed offset from the ship's position, not a point on the chart: x 1000 with destinationDx
  // -50 heads for 950. Changing x alone therefore shifts the destination too.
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
  // The same number changes meaning with fighterBays: 30 means fighters when there are 4 bays and
  // torpedoes when there are none.
  std::uint16_t ammunition = 0;
  std::uint16_t launcherCount = 0;
  std::uint16_t mission = 0;
  // Stored 66 bytes before interceptTarget, yet it is the later argument: missionText receives
  // interceptTarget first and towTarget second, so swapping the two changes the text of a mission
  // that takes both.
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
// The full stride of a stored ship, including bytes that no field lists. resultBytesWanted relies
// on it through shipCapacity to find how far the ship section can reach, so it must not shrink to
// the listed fields.
inline constexpr std::size_t size = 107;
}  // namespace ship_layout

template <>
struct RecordFields<ShipRecord> {
  static constexpr std::string_view name = "ship";
  using S = ShipRecord;
  // Bytes 35-36, 41-42 and 75-102 are not listed, so they are neither decoded nor compared. The
  // order here is also the order in which the comparison reports raw changes, and a field added
  // here enters that comparison without further code.
  static constexpr auto list = std::tuple{
      field("id", &S::id, 0, "", "ship number"),
      field("owner", &S::owner, 2, "", "player (race) number 1 to 11 of the ship"),
      field("friendlyCode", &S::friendlyCode, 4, "", "friendly code, three characters as stored"),
      field("warp", &S::warp, 7, "", "warp factor"),
      field("destinationDx", &S::destinationDx, 9, "ly", "destination x minus position x"),
      field("destinationDy", &S::destinationDy, 11, "ly", "destination y minus position y"),
      field("x", &S::x, 13, "ly", "position x on the star chart"),
      field("y", &S::y, 15, "ly", "position y on the star chart"),
      field("engineType", &S::engineType, 17, "", "engine type 1 to 9 (ENGSPEC.DAT entry)"),
      field("hullType", &S::hullType, 19, "", "hull number 1 to 105 (HULLSPEC.DAT entry)"),
      field("beamType", &S::beamType, 21, "",
            "beam type 1 to 10 (BEAMSPEC.DAT entry); looked up only when beamCount is above 0"),
      field("beamCount", &S::beamCount, 23, "", "number of beam weapons"),
      field("fighterBays", &S::fighterBays, 25, "", "number of fighter bays"),
      field("torpedoType", &S::torpedoType, 27, "",
            "torpedo type 1 to 10 (TORPSPEC.DAT entry); looked up only when launcherCount is "
            "above 0"),
      field("ammunition", &S::ammunition, 29, "",
            "fighters carried when fighterBays is above 0, else torpedoes carried"),
      field("launcherCount", &S::launcherCount, 31, "", "number of torpedo launchers"),
      field("mission", &S::mission, 33, "", "mission number (missionText says it in words)"),
      field("towTarget", &S::towTarget, 37, "",
            "argument of the tow mission; second argument of the missions that take two"),
      field("damage", &S::damage, 39, "%", "damage"),
      field("clans", &S::clans, 43, "clans", "colonists carried (one clan is 100 colonists)"),
      field("name", &S::name, 45, "", "the ship's name, trimmed", FieldForm::trimmed),
      field("neutronium", &S::neutronium, 65, "kt", "neutronium carried"),
      field("tritanium", &S::tritanium, 67, "kt", "tritanium carried"),
      field("duranium", &S::duranium, 69, "kt", "duranium carried"),
      field("molybdenum", &S::molybdenum, 71, "kt", "molybdenum carried"),
      field("supplies", &S::supplies, 73, "kt", "supplies carried"),
      field("interceptTarget", &S::interceptTarget, 103, "",
            "argument of the intercept mission; first argument of the missions that take "
            "arguments"),
      field("mc", &S::mc, 105, "MC", "money carried"),
  };
};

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

// The largest 16-bit value, far outside any heading in degrees. listedValue tests for the same
// value as 0xFFFF, so both places must change together.
inline constexpr std::uint16_t unknownCourse = 65535;

namespace target_layout {
// Equals the end of the last listed field: name starts at 14 and takes 20 bytes, 14 + 20 = 34.
inline constexpr std::size_t size = 34;
}  // namespace target_layout

template <>
struct RecordFields<TargetRecord> {
  static constexpr std::string_view name = "target";
  using T = TargetRecord;
  static constexpr auto list = std::tuple{
      field("id", &T::id, 0, "", "ship number of the foreign ship"),
      field("owner", &T::owner, 2, "", "player (race) number of its owner"),
      field("warp", &T::warp, 4, "", "warp factor"),
      field("x", &T::x, 6, "ly", "position x on the star chart"),
      field("y", &T::y, 8, "ly", "position y on the star chart"),
      field("hullType", &T::hullType, 10, "", "hull number 1 to 105 (HULLSPEC.DAT entry)"),
      field("course", &T::course, 12, "degrees", "heading; null when the file says it is unknown",
            FieldForm::unknownWhenAllOnes),
      field("name", &T::name, 14, "", "the ship's name, trimmed", FieldForm::trimmed),
  };
};

// `bytes` holds at least the record's size; the encoders fill the bytes that are read
// and leave the others as they are.
void encodeShipRecord(const ShipRecord& ship, MutableBytes bytes);
// The listed target fields cover all 34 bytes without a gap, so encoding replaces the whole
// record, whereas a ship record keeps whatever the buffer held in its gaps.
void encodeTargetRecord(const TargetRecord& target, MutableBytes bytes);

}  // namespace quellmar
