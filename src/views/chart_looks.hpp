// How each kind of thing on the star chart looks: its glyph where the terminal
// shows Unicode (a code page 437 byte, shown through the backend's glyph table),
// its glyph where it shows plain ASCII only, and its colours. Where objects share
// a cell, the look says what is there together: a green ground is an own planet
// under a ship or a target, and a base keeps its diamond under own ships.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/chart_objects.hpp"
#include "screen/colours.hpp"

namespace quellmar {

enum class ChartLook : std::uint8_t {
  planet,
  ownPlanet,
  ownStarbasePlanet,
  lastSeen,  // H: a target seen in a kept turn, not in this one
  target,
  ownShip,
  shipsAtOwnPlanet,
  shipsAtStarbase,
  targetAtOwnPlanet,
  lastSeenAtOwnPlanet,
  threateningTarget,  // T: a target that can reach an own planet next turn
  course,
  oldTrack,  // H: an own ship's way in the older half of the kept turns
  newTrack,  // and in the newer
  reachRing,
  threatLine,
  lastSeenThreatLine,  // T with H: from a target last seen within reach of an own planet
  cursor,
};

// The looks of a lone object follow ChartObjectKind.
static_assert(static_cast<int>(ChartLook::ownShip) == static_cast<int>(ChartObjectKind::ownShip) &&
              static_cast<int>(ChartLook::target) == static_cast<int>(ChartObjectKind::target) &&
              static_cast<int>(ChartLook::lastSeen) == static_cast<int>(ChartObjectKind::lastSeen));

struct LookGlyphs {
  std::uint8_t unicode;  // code page 437
  char ascii;            // printable ASCII, each kind of object its own
  std::uint8_t foreground;
  std::uint8_t background;
  std::uint8_t labelForeground;  // of a planet's name beside it
};

// In the order of ChartLook.
inline constexpr LookGlyphs chartLooks[] = {
    {0x07, 'o', colour::lightGrey, colour::black, colour::lightGrey},  // planet: bullet
    {0x07, 'o', colour::lightGreen, colour::black, colour::green},     // own planet
    {0x04, '#', colour::lightGreen, colour::black, colour::green},     // base: diamond
    {0x1F, 'u', colour::brown, colour::black, colour::brown},          // last seen: triangle down
    {0x1F, 'v', colour::lightRed, colour::black, colour::lightRed},    // target: triangle down
    {0x1E, '^', colour::lightCyan, colour::black, colour::lightCyan},  // own ship: triangle up
    {0x1E, '^', colour::lightCyan, colour::green, colour::lightCyan},  // ships at own planet
    {0x04, '#', colour::lightCyan, colour::green, colour::lightCyan},  // ships at a base
    {0x1F, 'v', colour::lightRed, colour::green, colour::lightRed},    // target at own planet
    {0x1F, 'u', colour::brown, colour::green, colour::brown},          // last seen at own planet
    {0x1F, 'v', colour::yellow, colour::red, colour::yellow},          // threatening target
    {0xFA, '.', colour::cyan, colour::black, colour::cyan},            // course: middle dot
    {0xFA, ',', colour::blue, colour::black, colour::blue},            // old track
    {0xFA, ',', colour::lightBlue, colour::black, colour::lightBlue},  // new track
    {0xB0, ':', colour::darkGrey, colour::black, colour::darkGrey},    // reach ring: light shade
    {0xF9, '*', colour::red, colour::black, colour::red},              // threat line: small dot
    {0xF9, '*', colour::brown, colour::black, colour::brown},          // from a last-seen one
    {0xC5, '+', colour::white, colour::blue, colour::white},           // cursor: cross
};
static_assert(std::size(chartLooks) == static_cast<std::size_t>(ChartLook::cursor) + 1);

inline const LookGlyphs& looksOf(ChartLook look) {
  return chartLooks[static_cast<std::size_t>(look)];
}

// A bit for each ChartObjectKind present in a cell.
constexpr std::uint8_t kindBit(ChartObjectKind kind) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
}
inline constexpr std::size_t kindSets = std::size_t{1}
                                        << (static_cast<int>(ChartObjectKind::ownShip) + 1);

// The look of a cell holding the kinds in `kinds` (not empty): a target on an own
// planet stays a target, a base with ships stays a base; otherwise the most
// important kind's look.
constexpr ChartLook cellLook(std::uint8_t kinds) {
  const auto has = [kinds](ChartObjectKind kind) { return (kinds & kindBit(kind)) != 0; };
  const bool base = has(ChartObjectKind::ownStarbasePlanet);
  const bool own = base || has(ChartObjectKind::ownPlanet);
  if (has(ChartObjectKind::target) && own) return ChartLook::targetAtOwnPlanet;
  if (has(ChartObjectKind::ownShip) && base) return ChartLook::shipsAtStarbase;
  if (has(ChartObjectKind::ownShip) && own) return ChartLook::shipsAtOwnPlanet;
  const bool seen = has(ChartObjectKind::ownShip) || has(ChartObjectKind::target);
  if (has(ChartObjectKind::lastSeen) && own && !seen) return ChartLook::lastSeenAtOwnPlanet;
  for (ChartObjectKind kind :
       {ChartObjectKind::ownShip, ChartObjectKind::target, ChartObjectKind::lastSeen,
        ChartObjectKind::ownStarbasePlanet, ChartObjectKind::ownPlanet}) {
    if (has(kind)) return static_cast<ChartLook>(kind);
  }
  return ChartLook::planet;
}

// cellLook for every set of kinds, worked out once.
inline constexpr std::array<ChartLook, kindSets> cellLooks = [] {
  std::array<ChartLook, kindSets> looks{};
  for (std::size_t kinds = 0; kinds < kindSets; ++kinds) {
    looks[kinds] = cellLook(static_cast<std::uint8_t>(kinds));
  }
  return looks;
}();

}  // namespace quellmar
