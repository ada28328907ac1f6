/*
 * Turns a mission number and its two arguments into the text shown for it. missionText first
 * handles the missions that need an argument, the owner or a number above the table, then falls
 * back to the table of fixed texts and finally to a generic form that spells out the numbers. The
 * small helpers join a name with one or two arguments, so the separators stay the same everywhere.
 */
#include "rules/mission_text.hpp"

#include <array>
#include <string_view>

#include "rules/text.hpp"

namespace quellmar {
namespace {

// Missions 0 to 15 whose text is fixed; 7, 8 and 9 are built below.
constexpr std::array<std::string_view, 16> plainMissions = {
    "none",
    "Exploration",
    "Mine Sweep",
    "Lay Mines",
    "KILL !!!",
    "Sensor Sweep",
    "Colonize",
    "",
    "",
    "",
    "CLOAK !!!",
    "Beam up Fuel",
    "Beam up Tritanium",
    "Beam up Duranium",
    "Beam up Molybdenum",
    "Beam up Supplies",
};

// Mission 9 by owner 1 to 11.
constexpr std::array<std::string_view, 11> raceMissions = {
    "Super Refit",    "Hisssssss",     "Super Spy",      "Pillage Planet",
    "Rob Ship",       "Repair Self",   "Lay Web",        "Dark Sense",
    "Build Fighters", "Ground Attack", "Build Fighters",
};

BoundedText withOne(std::string_view name, std::uint16_t a) {
  return BoundedText(name) + wordText(a);
}

// The name must bring its own separator before the first argument; only the comma between the two
// is added here.
BoundedText withTwo(std::string_view name, std::uint16_t a, std::uint16_t b) {
  return withOne(name, a) + ", " + wordText(b);
}

BoundedText genericText(std::uint16_t mission, std::uint16_t a, std::uint16_t b) {
  return withTwo(BoundedText("Mission ") + wordText(mission) + ", ", a, b);
}

}  // namespace

BoundedText missionText(std::uint16_t mission, std::uint16_t interceptTarget,
                        std::uint16_t towTarget, std::uint16_t owner) {
  const std::uint16_t a = interceptTarget;
  const std::uint16_t b = towTarget;
  // The mine and web layers name their arguments only when aimed at another race.
  const bool aimed = a > 0 && b != owner;
  switch (mission) {
    // Towing takes its target from the second argument, intercepting from the first.
    case 7:
      return withOne("Tow <", b) + ">";
    case 8:
      return withOne("Intercept <", a) + ">";
    case 9:
      // The range check guards the index: owner 1 reads entry 0 and owner 11 the last. Owner 0 or
      // 12 gets the generic text.
      if (owner >= 1 && owner <= raceMissions.size()) return raceMissions[owner - 1];
      return genericText(mission, a, b);
    case 20:
      return "Build Torps";
    case 21:
      // With owner 3, a first argument of 40 and a second of 3, the mission is not aimed and stays
      // plain "Lay Mines".
      return aimed ? withTwo("Lay Mines, ", a, b) : "Lay Mines";
    case 22:
      return aimed ? withTwo("Lay Web With, ", a, b) : "Lay Web";
    case 23:
      return a > 0 ? withOne("Scoop Mines, ", a) : "Scoop Mines";
    case 24:
      return "Gather-Build Torps";
    case 25:
      return a > 0 ? withOne("Beam Down Credits, ", a) : "Beam Down Credits";
    case 26:
      return withTwo("Transfer Torps, ", a, b);
    case 27:
      return withTwo("Transfer Fighter, ", a, b);
    case 28:
      return withTwo("Transfer Money, ", a, b);
    default:
      // The blank entries 7 to 9 are never reached, but they keep 10 to 15 at their own index.
      // Numbers 16 to 19 and those above 28 get the generic text.
      if (mission < plainMissions.size()) return plainMissions[mission];
      return genericText(mission, a, b);
  }
}

}  // namespace quellmar
