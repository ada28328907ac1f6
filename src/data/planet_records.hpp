// The own planet (85 bytes) and starbase (156 bytes) of a turn file: the decoded
// fields, and their one field list (offsets, units, descriptions).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"
#include "data/record_fields.hpp"

namespace quellmar {

// Decoding and encoding reach each member through its own offset in the list below, so neither the
// order here nor the compiler's padding has to match the stored bytes. A member's type does
// matter: field() derives the stored width from it, so changing std::uint16_t to std::int32_t
// would make the codec take four bytes instead of two and run into the next field.
struct PlanetRecord {
  std::uint16_t owner = 0;  // 0: no owner
  std::uint16_t planetId = 0;
  // Exactly three characters with no terminating zero, so a reader must pass the length along. The
  // odd length also puts every later field up to molybdenumPlus at an odd offset: mines starts at
  // 4 + 3 = 7.
  std::array<char, 3> friendlyCode{};
  std::uint16_t mines = 0;
  std::uint16_t factories = 0;
  std::uint16_t defense = 0;
  std::int32_t neutronium = 0;
  std::int32_t tritanium = 0;
  std::int32_t duranium = 0;
  std::int32_t molybdenum = 0;
  // A value of 250 here appears as 25000 people on the planet page.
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
// Counts the whole stored record, including bytes that no field covers: the last listed field,
// temperature, takes bytes 81 and 82, yet the record runs on to byte 84.
inline constexpr std::size_t size = 85;
}  // namespace planet_layout

// This specialisation is what makes PlanetRecord satisfy HasFieldList, which decodeFields,
// encodeFields and visitFields require. It must be declared before the first use that would
// instantiate it.
template <>
struct RecordFields<PlanetRecord> {
  static constexpr std::string_view name = "planet";
  using P = PlanetRecord;
  // Three stretches have no entry: bytes 57 to 64, 73 to 74 and 83 to 84. Decoding skips them and
  // encoding leaves them untouched, so an offset cannot be found by adding up the sizes of the
  // fields before it. For example, molybdenumPlus ends at 53 + 4 = 57, but colonistTax starts at
  // 65.
  static constexpr auto list = std::tuple{
      field("owner", &P::owner, 0, "", "player (race) number of the owner, 0 for none"),
      field("planetId", &P::planetId, 2, "", "planet number 1 to 500 (PLANET.NM entry)"),
      field("friendlyCode", &P::friendlyCode, 4, "", "friendly code, three characters as stored"),
      field("mines", &P::mines, 7, "", "number of mines"),
      field("factories", &P::factories, 9, "", "number of factories"),
      field("defense", &P::defense, 11, "", "number of defense posts"),
      field("neutronium", &P::neutronium, 13, "kt",
            "mined neutronium on the surface (the amount before the plus sign)"),
      field("tritanium", &P::tritanium, 17, "kt",
            "mined tritanium on the surface; counted in the point score"),
      field("duranium", &P::duranium, 21, "kt",
            "mined duranium on the surface; counted in the point score"),
      field("molybdenum", &P::molybdenum, 25, "kt",
            "mined molybdenum on the surface; counted in the point score"),
      field("colonists", &P::colonists, 29, "clans",
            "colonists (the planet page shows them times 100, as people)"),
      field("supplies", &P::supplies, 33, "kt", "supplies; counted in the point score"),
      field("money", &P::money, 37, "MC", "money; counted in the point score"),
      field("neutroniumPlus", &P::neutroniumPlus, 41, "kt",
            "neutronium still in the ground beside the mined amount (after the plus sign); "
            "counted in no formula"),
      field("tritaniumPlus", &P::tritaniumPlus, 45, "kt",
            "tritanium still in the ground beside the mined amount"),
      field("duraniumPlus", &P::duraniumPlus, 49, "kt",
            "duranium still in the ground beside the mined amount"),
      field("molybdenumPlus", &P::molybdenumPlus, 53, "kt",
            "molybdenum still in the ground beside the mined amount"),
      field("colonistTax", &P::colonistTax, 65, "%", "colonists' tax"),
      field("nativeTax", &P::nativeTax, 67, "%", "natives' tax"),
      field("colonistHappiness", &P::colonistHappiness, 69, "",
            "colonists' happiness (colonistHappinessName says it in words)"),
      field("nativeHappiness", &P::nativeHappiness, 71, "",
            "natives' happiness (nativeHappinessName says it in words)"),
      field("natives", &P::natives, 75, "clans",
            "natives (the planet page shows them times 100, as people)"),
      field("nativeRace", &P::nativeRace, 79, "", "native race 1 to 9, 0 for no natives"),
      field("temperature", &P::temperature, 81, "degrees Celsius",
            "temperature; gives the climate and both growth trends"),
  };
};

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
  // Engine type 1 is element [0], stored at byte 16, and type 9 is element [8], stored at byte 16
  // + 2 * 8 = 32.
  std::array<std::uint16_t, 9> engineStorage{};
  // The index is a slot, not a hull type: the same slot can mean another hull for another player,
  // so a count needs that player's TRUEHULL.DAT entry to be named.
  std::array<std::uint16_t, 20> hullStorage{};  // by hull slot of the player of the turn
  std::array<std::uint16_t, 10> beamStorage{};
  std::array<std::uint16_t, 10> torpedoStorage{};
  std::uint16_t fighters = 0;
};

namespace starbase_layout {
inline constexpr std::size_t size = 156;
}  // namespace starbase_layout

template <>
struct RecordFields<StarbaseRecord> {
  static constexpr std::string_view name = "starbase";
  using B = StarbaseRecord;
  // Array lengths come from the member types, so resizing a storage array changes how many bytes
  // are read: hullStorage covers 34 + 2 * 20 = 74, exactly where beamStorage begins. Bytes 114 to
  // 133 and 136 to 155 have no entry.
  static constexpr auto list = std::tuple{
      field("planetId", &B::planetId, 0, "", "number of the planet the base stands at, 1 to 500"),
      field("owner", &B::owner, 2, "", "player (race) number of the owner"),
      field("defense", &B::defense, 4, "", "number of defense posts of the base"),
      field("damage", &B::damage, 6, "%", "damage"),
      field("engineTech", &B::engineTech, 8, "", "engine tech level"),
      field("hullTech", &B::hullTech, 10, "", "hull tech level"),
      field("beamTech", &B::beamTech, 12, "", "beam weapon tech level"),
      field("torpedoTech", &B::torpedoTech, 14, "", "torpedo tech level"),
      field("engineStorage", &B::engineStorage, 16, "",
            "stored engines, 9 counts: element i counts engines of engine type i"),
      field("hullStorage", &B::hullStorage, 34, "",
            "stored hulls, 20 counts: element i counts hulls of the player's hull slot i "
            "(TRUEHULL.DAT of the player of the turn)"),
      field("beamStorage", &B::beamStorage, 74, "",
            "stored beam weapons, 10 counts: element i counts beams of type i"),
      field("torpedoStorage", &B::torpedoStorage, 94, "",
            "stored torpedo launchers, 10 counts: element i counts launchers of type i"),
      field("fighters", &B::fighters, 134, "", "number of fighters"),
  };
};

// Overwrites only the listed fields, so the caller must supply at least planet_layout::size bytes
// and settle the contents of the gaps beforehand.
void encodePlanetRecord(const PlanetRecord& planet, MutableBytes bytes);
// The same holds here with starbase_layout::size: whatever the buffer has in the unlisted bytes
// stays there.
void encodeStarbaseRecord(const StarbaseRecord& base, MutableBytes bytes);

}  // namespace quellmar
