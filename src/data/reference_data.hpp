// The game's fixed tables from the reference files, filled once at start-up.
// Entry n (1-based, as the game numbers it) is element [n - 1]; the lookups in
// reference_lookup.hpp check a key taken from a file before they index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/byte_reader.hpp"
#include "data/record_fields.hpp"

namespace quellmar {

// Holds the reference tables in memory and states where each value lies in its record on file. A
// plain struct per record type carries the decoded values, and its RecordFields specialisation
// ties each member to a byte offset, which the decode and encode functions work through. The
// layout sizes give the distance from one record to the next, and the counts fix the length of the
// arrays in ReferenceData. The structs are no image of the file: members may stand in another
// order, and bytes that no field lists have no place in them.
struct StarChartEntry {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
};

struct HullSpec {
  // A name may fill all 30 characters, and the array has no extra element for a terminator, so
  // code that reads it must stop at the array's size.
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

// Sizes both the planet names and the star chart, so entry n of the one belongs with entry n of
// the other.
inline constexpr std::size_t planetNameCount = 500;
// A count is also the number of records the file must hold: with 106 here, a file of 105 * 60 =
// 6300 bytes would be refused at hull 106.
inline constexpr std::size_t hullCount = 105;
inline constexpr std::size_t beamCount = 10;
inline constexpr std::size_t torpedoCount = 10;
inline constexpr std::size_t engineCount = 9;
inline constexpr std::size_t raceCount = 11;
// One player's row is 20 words, 40 bytes on file.
inline constexpr std::size_t hullSlotCount = 20;

using PlanetName = std::array<char, 20>;
using RaceShortName = std::array<char, 20>;
using RaceAdjective = std::array<char, 12>;
using HullSlots = std::array<std::uint16_t, hullSlotCount>;

// All tables lie inside the object, so a copy duplicates well over 10 KB; pass it by reference.
// Every entry starts as zeros, and a table that was not loaded looks just like one full of zeros.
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
// Larger than the two fields, which end at byte 4; the size is the step between records, so entry
// 2 starts at byte 6.
inline constexpr std::size_t size = 6;
}  // namespace star_chart_layout
namespace hull_spec_layout {
inline constexpr std::size_t size = 60;
}  // namespace hull_spec_layout
namespace beam_spec_layout {
inline constexpr std::size_t size = 36;
}  // namespace beam_spec_layout
namespace torp_spec_layout {
inline constexpr std::size_t size = 38;
}  // namespace torp_spec_layout
namespace engine_spec_layout {
inline constexpr std::size_t size = 66;
}  // namespace engine_spec_layout

// Offsets count bytes from the start of the record, and a word takes two, so y follows x directly
// at 2.
template <>
struct RecordFields<StarChartEntry> {
  static constexpr std::string_view name = "star chart entry";
  static constexpr auto list = std::tuple{
      field("x", &StarChartEntry::x, 0, "ly", "position x of the planet"),
      field("y", &StarChartEntry::y, 2, "ly", "position y of the planet"),
  };
};

// Bytes 30 to 33, 40 to 43 and 46 to 57 are listed by no field. The three mineral words fill 34 to
// 39.
template <>
struct RecordFields<HullSpec> {
  static constexpr std::string_view name = "hull";
  static constexpr auto list = std::tuple{
      field("name", &HullSpec::name, 0, "", "the hull's name", FieldForm::trimmed),
      field("mineralCosts", &HullSpec::mineralCosts, 34, "kt",
            "tritanium, duranium and molybdenum it costs"),
      field("engineCount", &HullSpec::engineCount, 44, "", "number of engines"),
      field("mcCost", &HullSpec::mcCost, 58, "MC", "money it costs"),
  };
};

template <>
struct RecordFields<BeamSpec> {
  static constexpr std::string_view name = "beam weapon";
  static constexpr auto list = std::tuple{
      field("name", &BeamSpec::name, 0, "", "the beam's name", FieldForm::trimmed),
      field("mcCost", &BeamSpec::mcCost, 20, "MC", "money one beam costs"),
      field("mineralCosts", &BeamSpec::mineralCosts, 22, "kt",
            "tritanium, duranium and molybdenum one beam costs"),
  };
};

// The two prices stand side by side at 20 and 22; swapping their offsets would still decode
// without an error.
template <>
struct RecordFields<TorpSpec> {
  static constexpr std::string_view name = "torpedo type";
  static constexpr auto list = std::tuple{
      field("name", &TorpSpec::name, 0, "", "the torpedo's name", FieldForm::trimmed),
      field("torpedoMcCost", &TorpSpec::torpedoMcCost, 20, "MC", "money one torpedo costs"),
      field("launcherMcCost", &TorpSpec::launcherMcCost, 22, "MC", "money one launcher costs"),
      field("mineralCosts", &TorpSpec::mineralCosts, 24, "kt",
            "tritanium, duranium and molybdenum one launcher costs"),
  };
};

template <>
struct RecordFields<EngineSpec> {
  static constexpr std::string_view name = "engine";
  static constexpr auto list = std::tuple{
      field("name", &EngineSpec::name, 0, "", "the engine's name", FieldForm::trimmed),
      field("mcCost", &EngineSpec::mcCost, 20, "MC", "money one engine costs"),
      field("mineralCosts", &EngineSpec::mineralCosts, 22, "kt",
            "tritanium, duranium and molybdenum one engine costs"),
  };
};

namespace race_names_layout {
// The blocks follow each other without a gap: 330 + 11 * 20 = 550 and 550 + 11 * 12 = 682.
// Changing raceCount or a name size moves the later two values as well.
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
// To keep the bytes that HullSpec does not hold, encode over a copy of the original record instead
// of an empty buffer.
void encodeHullSpec(const HullSpec& hull, MutableBytes bytes);
BeamSpec decodeBeamSpec(Bytes bytes);
void encodeBeamSpec(const BeamSpec& beam, MutableBytes bytes);
TorpSpec decodeTorpSpec(Bytes bytes);
void encodeTorpSpec(const TorpSpec& torpedo, MutableBytes bytes);
EngineSpec decodeEngineSpec(Bytes bytes);
void encodeEngineSpec(const EngineSpec& engine, MutableBytes bytes);

}  // namespace quellmar
