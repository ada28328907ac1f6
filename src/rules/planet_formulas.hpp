// The game arithmetic shown beside a planet's raw fields: the structures its
// colonists support, the growth trends, its point values, the names of native
// races, climates and happiness levels, and the two alert friendly codes.
// Pure functions: no screen, no state; any stored value gives a defined result.
#pragma once

#include <array>
#include <cstdint>

#include "data/planet_records.hpp"
#include "rules/bounded_text.hpp"

namespace quellmar {

// Up to B clans support one structure each, beyond that B + sqrt(clans - B),
// rounded half up; B is 200, 100 and 50. A negative clan count supports none.
std::uint16_t maxMines(std::int32_t clans);
std::uint16_t maxFactories(std::int32_t clans);
std::uint16_t maxDefense(std::int32_t clans);

// Below this happiness nothing grows, and the happiness names turn from "calm" to
// "unhappy".
inline constexpr std::int16_t growthHappiness = 70;

// '+', '-' or '=': the sign of the growth of colonists or natives. A tax taken
// as negative (stored above 32767) counts as 0, so it cannot flip the sign.
char colonistTrend(std::int16_t temperature, std::int16_t tax, std::int16_t happiness);
char nativeTrend(std::int16_t temperature, std::int16_t tax, std::int16_t happiness);

// 5 x mines + 4 x factories + 11 x defense, exact (never wraps at 65536).
std::int32_t planetUsedPoints(const PlanetRecord& planet);
// Used points + 3 x (tritanium + duranium + molybdenum) + supplies + money, exact:
// 64 bits hold any sum of the stored longs.
std::int64_t planetPointScore(const PlanetRecord& planet);

// 11 characters for races 1 to 9, empty for any other number.
BoundedText nativeRaceName(std::uint16_t nativeRace);
// 8 characters; above 100 degrees "unkown  ", spelt as the game shows it.
BoundedText climateName(std::uint16_t temperature);
// 10 characters.
BoundedText happinessName(std::int16_t happiness);

// "ATT" or "NUK", exactly: upper case, as stored.
bool isAlertCode(const std::array<char, 3>& friendlyCode);

// A word field that the formulas take as a signed 16-bit number.
inline std::int16_t signedWord(std::uint16_t value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace quellmar
