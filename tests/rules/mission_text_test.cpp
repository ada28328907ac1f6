/*
 * Checks the text shown for a ship's mission, given the mission number, its two arguments and the
 * owner's race. Rows of inputs and expected text go through one helper, which calls missionText
 * and compares the whole string. The tests split the numbers by how the text depends on the
 * arguments: not at all, on one of them, on the owner, on both under a condition, or through the
 * generic fallback.
 */
#include "rules/mission_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quellmar {
namespace {

struct MissionCase {
  std::uint16_t mission;
  std::uint16_t interceptTarget;
  std::uint16_t towTarget;
  std::uint16_t owner;
  std::string text;
};

// EXPECT rather than ASSERT lets the remaining rows run after a failure, and the message repeats
// the inputs because the rows share one source line.
void expectTexts(std::initializer_list<MissionCase> cases) {
  for (const MissionCase& c : cases) {
    EXPECT_EQ(missionText(c.mission, c.interceptTarget, c.towTarget, c.owner).str(), c.text)
        << "mission " << c.mission << " (" << c.interceptTarget << ", " << c.towTarget << ") owner "
        << c.owner;
  }
}

TEST(MissionText, FixedNamesIgnoreTheArguments) {
  expectTexts({
      {0, 7, 9, 4, "none"},
      {1, 7, 9, 4, "Exploration"},
      {2, 7, 9, 4, "Mine Sweep"},
      {3, 7, 9, 4, "Lay Mines"},
      {4, 7, 9, 4, "KILL !!!"},
      {5, 7, 9, 4, "Sensor Sweep"},
      {6, 7, 9, 4, "Colonize"},
      {10, 7, 9, 4, "CLOAK !!!"},
      {11, 7, 9, 4, "Beam up Fuel"},
      {12, 7, 9, 4, "Beam up Tritanium"},
      {13, 7, 9, 4, "Beam up Duranium"},
      {14, 7, 9, 4, "Beam up Molybdenum"},
      {15, 7, 9, 4, "Beam up Supplies"},
      {20, 7, 9, 4, "Build Torps"},
      {24, 7, 9, 4, "Gather-Build Torps"},
  });
}

// The unused argument is set to a different number in each row, so a swap of the two would show.
TEST(MissionText, TowAndInterceptShowOnlyTheirOwnArgument) {
  expectTexts({
      {7, 99, 12, 4, "Tow <12>"},
      {7, 99, 0, 4, "Tow <0>"},
      {8, 0, 12, 4, "Intercept <0>"},
      {8, 65535, 12, 4, "Intercept <65535>"},
  });
}

TEST(MissionText, MissionNineIsChosenByOwner) {
  expectTexts({
      {9, 5, 6, 1, "Super Refit"},
      {9, 5, 6, 2, "Hisssssss"},
      {9, 5, 6, 3, "Super Spy"},
      {9, 5, 6, 4, "Pillage Planet"},
      {9, 5, 6, 5, "Rob Ship"},
      {9, 5, 6, 6, "Repair Self"},
      {9, 5, 6, 7, "Lay Web"},
      {9, 5, 6, 8, "Dark Sense"},
      {9, 5, 6, 9, "Build Fighters"},
      {9, 5, 6, 10, "Ground Attack"},
      {9, 5, 6, 11, "Build Fighters"},
      // No race of its own: the generic text, never a read past the eleven names.
      {9, 5, 6, 0, "Mission 9, 5, 6"},
      {9, 5, 6, 12, "Mission 9, 5, 6"},
      {9, 5, 6, 65535, "Mission 9, 5, 6"},
  });
}

// Arguments appear only when the first is not 0 and the second differs from the owner. With owner
// 2, (30, 2) gives the plain name and (30, 4) the long one; a second argument of 0 also differs
// from the owner.
TEST(MissionText, MinesAndWebsNameTheirArgumentsOnlyWhenAimedAtAnotherRace) {
  expectTexts({
      {21, 0, 4, 2, "Lay Mines"},
      {21, 30, 2, 2, "Lay Mines"},
      {21, 30, 4, 2, "Lay Mines, 30, 4"},
      {21, 65535, 0, 11, "Lay Mines, 65535, 0"},
      {22, 0, 4, 2, "Lay Web"},
      {22, 30, 2, 2, "Lay Web"},
      {22, 30, 4, 2, "Lay Web With, 30, 4"},
  });
}

// Missions 23 and 25 show just the first argument and drop it at 0, while 26 prints both even when
// they are 0.
TEST(MissionText, ExtendedMissionsWithArguments) {
  expectTexts({
      {23, 5, 8, 4, "Scoop Mines, 5"},
      {23, 0, 8, 4, "Scoop Mines"},
      {25, 250, 8, 4, "Beam Down Credits, 250"},
      {25, 0, 8, 4, "Beam Down Credits"},
      {26, 0, 0, 4, "Transfer Torps, 0, 0"},
      {26, 17, 3, 4, "Transfer Torps, 17, 3"},
      {27, 17, 3, 4, "Transfer Fighter, 17, 3"},
      {28, 17, 3, 4, "Transfer Money, 17, 3"},
  });
}

TEST(MissionText, UnknownNumbersGetTheGenericText) {
  expectTexts({
      {16, 0, 0, 4, "Mission 16, 0, 0"},
      {17, 1, 2, 4, "Mission 17, 1, 2"},
      {19, 1, 2, 4, "Mission 19, 1, 2"},
      {29, 1, 2, 4, "Mission 29, 1, 2"},
      {1000, 3, 0, 4, "Mission 1000, 3, 0"},
      {65535, 65535, 65535, 4, "Mission 65535, 65535, 65535"},  // the longest text, 27
  });
}

}  // namespace
}  // namespace quellmar
