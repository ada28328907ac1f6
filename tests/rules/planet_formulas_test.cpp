/*
 * Pins the planet rules to exact values at their edges: structure maxima by clans, the padded
 * names for climate, happiness and native race, the growth signs, the point sums and the alert
 * codes. Most tests walk a table of inputs and expected results, with the numbers on both sides of
 * a limit next to each other. The functions keep no state between calls, so rows can be added or
 * reordered freely. Extreme and negative inputs are included because record fields can hold them.
 */
#include "rules/planet_formulas.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace quellmar {
namespace {

// Up to a base (200 mines, 100 factories, 50 defense posts) each clan supports one structure.
// Beyond it the maximum is base + sqrt(clans - base), rounded to the nearest whole number: 300
// clans give 65.81 and so 66 defense posts, while 10200 clans give 200.499 and so 200 factories.
TEST(MaxStructures, OneEachUpToTheBaseThenTheRootBeyond) {
  struct Case {
    std::int32_t clans;
    std::uint16_t mines, factories, defense;
  };
  const Case cases[] = {
      {0, 0, 0, 0},
      {50, 50, 50, 50},
      {51, 51, 51, 51},
      {100, 100, 100, 57},  // 50 + sqrt(50) = 57.07
      {101, 101, 101, 57},  // 50 + sqrt(51) = 57.14
      {150, 150, 107, 60},  // 100 + sqrt(50) = 107.07; 50 + 10
      {200, 200, 110, 62},  // 50 + sqrt(150) = 62.25
      {201, 201, 110, 62},
      {202, 201, 110, 62},     // 200 + sqrt(2) = 201.41
      {203, 202, 110, 62},     // 200 + sqrt(3) = 201.73
      {300, 210, 114, 66},     // 100 + sqrt(200) = 114.14; 50 + sqrt(250) = 65.81
      {10200, 300, 200, 151},  // 100 + sqrt(10100) = 200.499; 50 + sqrt(10150) = 150.75
      {std::numeric_limits<std::int32_t>::max(), 46541, 46441, 46391},
      {-1, 0, 0, 0},  // no colonists support nothing
      {std::numeric_limits<std::int32_t>::min(), 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(maxMines(c.clans), c.mines) << c.clans << " clans";
    EXPECT_EQ(maxFactories(c.clans), c.factories) << c.clans << " clans";
    EXPECT_EQ(maxDefense(c.clans), c.defense) << c.clans << " clans";
  }
}

// Each band is tested at its first and last value, such as 14 and 15 or 84 and 85. The names are
// padded to eight characters, and the comparison includes those blanks.
TEST(ClimateName, EveryEdgeOfTheTable) {
  const std::pair<std::uint16_t, std::string> cases[] = {
      {0, "arctic  "},  {14, "arctic  "},  {15, "cool    "},  {39, "cool    "},
      {40, "warm    "}, {64, "warm    "},  {65, "tropical"},  {84, "tropical"},
      {85, "desert  "}, {100, "desert  "}, {101, "unkown  "}, {65535, "unkown  "},
  };
  for (const auto& [temperature, name] : cases) {
    EXPECT_EQ(climateName(temperature).str(), name) << temperature;
  }
}

// The bands start at 90, 70, 50, 40 and 20. The argument is signed, so a negative happiness falls
// into the lowest band instead of wrapping round to a high one.
TEST(HappinessName, EveryEdgeOfTheTable) {
  const std::pair<std::int16_t, std::string> cases[] = {
      {32767, "happy     "}, {90, "happy     "},     {89, "calm      "}, {70, "calm      "},
      {69, "unhappy   "},    {50, "unhappy   "},     {49, "very angry"}, {40, "very angry"},
      {39, "rioting   "},    {20, "rioting   "},     {19, "fighting  "}, {0, "fighting  "},
      {-1, "fighting  "},    {-32768, "fighting  "},
  };
  for (const auto& [happiness, name] : cases) {
    EXPECT_EQ(happinessName(happiness).str(), name) << happiness;
  }
}

// A known race gives a name padded to eleven characters, but a number outside 1 to 9 gives an
// empty text, not eleven blanks.
TEST(NativeRaceName, NineNamesOfElevenCharactersAndNothingElse) {
  EXPECT_EQ(nativeRaceName(1).str(), "Humanoids  ");
  EXPECT_EQ(nativeRaceName(3).str(), "Reptilians ");
  EXPECT_EQ(nativeRaceName(8).str(), "Ghipsoldals");
  EXPECT_EQ(nativeRaceName(9).str(), "Siliconoids");
  for (std::uint16_t race = 1; race <= 9; ++race) EXPECT_EQ(nativeRaceName(race).size(), 11u);
  EXPECT_TRUE(nativeRaceName(0).empty());
  EXPECT_TRUE(nativeRaceName(10).empty());
  EXPECT_TRUE(nativeRaceName(65535).empty());
}

// Both trends are '=' below happiness 70. From there colonists grow at 15 to 84 degrees, while
// natives follow the sign of a sine that is zero at 0, 100 and 200 degrees: 99 gives '+', 101
// gives '-' and -50 gives '-'.
TEST(Trends, SignOfTheGrowthAtTheEdgesOfEachCondition) {
  struct Case {
    std::int16_t temperature, tax, happiness;
    char colonists, natives;
  };
  const Case cases[] = {
      {15, 0, 70, '+', '+'},
      {84, 0, 70, '+', '+'},
      {14, 0, 70, '=', '+'},
      {85, 0, 70, '=', '+'},
      {50, 0, 69, '=', '='},
      {50, 0, 70, '+', '+'},
      {0, 0, 100, '=', '='},    // sine of 0
      {100, 0, 100, '=', '='},  // sine of pi: exactly zero, not a rounding remnant
      {1, 0, 70, '=', '+'},
      {99, 0, 70, '=', '+'},
      {101, 0, 70, '=', '-'},
      {199, 0, 70, '=', '-'},
      {200, 0, 70, '=', '='},
      {50, 32767, 95, '+', '+'},  // the highest tax never changes the sign
      // Stored above 32767 and taken as signed: a negative tax counts as 0 and never
      // divides by zero or flips the sign; a negative happiness is below 70.
      {50, -5, 95, '+', '+'},
      {50, -32768, 95, '+', '+'},
      {50, 0, -32768, '=', '='},
      {-50, 0, 95, '=', '-'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colonistTrend(c.temperature, c.tax, c.happiness), c.colonists)
        << c.temperature << " degrees, tax " << c.tax << ", happiness " << c.happiness;
    EXPECT_EQ(nativeTrend(c.temperature, c.tax, c.happiness), c.natives)
        << c.temperature << " degrees, tax " << c.tax << ", happiness " << c.happiness;
  }
}

// A mine counts 5, a factory 4 and a defense post 11: 50 + 80 + 330 = 460. The score adds 3 for
// each unit of the three minerals and 1 for each of supplies and money.
TEST(PlanetPoints, UsedPointsAndScoreCountOnlyTheirFields) {
  PlanetRecord planet;
  planet.mines = 10;
  planet.factories = 20;
  planet.defense = 30;
  EXPECT_EQ(planetUsedPoints(planet), 460);
  EXPECT_EQ(planetPointScore(planet), 460);

  planet.tritanium = 100;
  planet.duranium = 20;
  planet.molybdenum = 3;
  planet.supplies = 7;
  planet.money = 1000;
  // Not counted: neutronium, the second amounts, colonists, natives.
  planet.neutronium = 5000;
  planet.neutroniumPlus = planet.tritaniumPlus = planet.duraniumPlus = planet.molybdenumPlus = 900;
  planet.colonists = 12345;
  planet.natives = 678;
  // Stock leaves the used points alone; only the score moves, to 460 + 369 + 7 + 1000 = 1836.
  EXPECT_EQ(planetUsedPoints(planet), 460);
  EXPECT_EQ(planetPointScore(planet), 460 + 3 * 123 + 7 + 1000);

  planet.money = -2000;  // longs are signed
  EXPECT_EQ(planetPointScore(planet), 460 + 3 * 123 + 7 - 2000);
}

TEST(PlanetPoints, LargestFieldsGiveTheExactSumWithoutWrapping) {
  PlanetRecord planet;
  planet.mines = planet.factories = planet.defense = 65535;
  // The factor 20 is 5 + 4 + 11, as all three counts are equal; the sum is 1310700.
  EXPECT_EQ(planetUsedPoints(planet), 20 * 65535);  // above the 16 bits of the game
  // The 64-bit type keeps the test's own product from overflowing. The factor 11 is three minerals
  // at 3 each plus supplies and money at 1 each.
  constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
  planet.tritanium = planet.duranium = planet.molybdenum = planet.supplies = planet.money =
      std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(planetPointScore(planet), 20 * 65535 + 11 * top);
  constexpr std::int64_t bottom = std::numeric_limits<std::int32_t>::min();
  planet.tritanium = planet.duranium = planet.molybdenum = planet.supplies = planet.money =
      std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(planetPointScore(planet), 20 * 65535 + 11 * bottom);
}

TEST(IsAlertCode, OnlyTheTwoCodesInUpperCaseAsStored) {
  const std::pair<std::string, bool> cases[] = {
      {"ATT", true},  {"NUK", true},  {"att", false},  {"nuk", false}, {"Nuk", false},
      {"AT ", false}, {" AT", false}, {"NU\0", false}, {"XYZ", false}, {"ATX", false},
  };
  for (const auto& [code, alert] : cases) {
    // The field has exactly three characters and no terminator. The "NU\0" row becomes a string of
    // length 2, whose code[2] is the terminating NUL, so the field still ends in a NUL.
    const std::array<char, 3> field{code[0], code[1], code[2]};
    EXPECT_EQ(isAlertCode(field), alert) << code;
  }
}

}  // namespace
}  // namespace quellmar
