/*
 * Turns a planet's stored numbers into the limits, signs, totals and words shown beside them. The
 * structure limits run through one shared curve and the growth signs through one shared formula,
 * each caller passing its own constant. Names are padded with blanks to one width per table.
 */
#include "rules/planet_formulas.hpp"

#include <cmath>
#include <numbers>
#include <string_view>

namespace quellmar {
namespace {

// Up to the base the count is returned as it is, which also keeps the root's argument above 0.
// With 250 clans and base 200 the root of 50 is 7.07, so the result is 207.
std::uint16_t maxStructures(std::int32_t clans, std::int32_t base) {
  if (clans <= 0) return 0;
  if (clans <= base) return static_cast<std::uint16_t>(clans);
  // Beyond B the root stays below 46341, so the sum fits 16 bits for any clan count.
  const double root = std::sqrt(static_cast<double>(clans) - base);
  return static_cast<std::uint16_t>(base + static_cast<std::int32_t>(std::floor(root + 0.5)));
}

// The sign of factor x sin(pi x temperature / 100) / (tax / 5 + 1).
char trendSign(double factor, std::int16_t temperature, std::int16_t tax) {
  // std::sin of a multiple of pi is only close to 0; the game's growth is exactly 0.
  if (temperature % 100 == 0) return '=';
  // The divisor is at least 1, so tax weakens the growth but never turns its sign.
  const double divisor = (tax < 0 ? 0.0 : tax / 5.0) + 1.0;
  const double v = factor * std::sin(std::numbers::pi * temperature / 100.0) / divisor;
  return v > 0 ? '+' : v < 0 ? '-' : '=';
}

}  // namespace

std::uint16_t maxMines(std::int32_t clans) {
  return maxStructures(clans, 200);
}
std::uint16_t maxFactories(std::int32_t clans) {
  return maxStructures(clans, 100);
}
std::uint16_t maxDefense(std::int32_t clans) {
  return maxStructures(clans, 50);
}

char colonistTrend(std::int16_t temperature, std::int16_t tax, std::int16_t happiness) {
  // Between 15 and 84 degrees the sine is positive, so past this line the answer is '+'.
  if (temperature < 15 || temperature > 84 || happiness < growthHappiness) return '=';
  return trendSign(5.0, temperature, tax);
}

char nativeTrend(std::int16_t temperature, std::int16_t tax, std::int16_t happiness) {
  // Natives have no temperature band here: at 150 the sine is -1 and the answer '-'.
  if (happiness < growthHappiness) return '=';
  return trendSign(4.0, temperature, tax);
}

std::int32_t planetUsedPoints(const PlanetRecord& planet) {
  return 5 * std::int32_t{planet.mines} + 4 * std::int32_t{planet.factories} +
         11 * std::int32_t{planet.defense};
}

std::int64_t planetPointScore(const PlanetRecord& planet) {
  const std::int64_t minerals =
      std::int64_t{planet.tritanium} + planet.duranium + planet.molybdenum;
  // The mineral sum is 64 bits wide and joins before supplies and money, so those are added in 64
  // bits too.
  return planetUsedPoints(planet) + 3 * minerals + planet.supplies + planet.money;
}

BoundedText nativeRaceName(std::uint16_t nativeRace) {
  static constexpr std::string_view names[] = {
      "Humanoids  ", "Bovinoids  ", "Reptilians ", "Avians     ", "Amorphous  ",
      "Insectoids ", "Amphibians ", "Ghipsoldals", "Siliconoids",
  };
  // Checked before the subtraction, as 0 would index before the table.
  if (nativeRace < 1 || nativeRace > std::size(names)) return {};
  return names[nativeRace - 1];
}

BoundedText climateName(std::uint16_t temperature) {
  if (temperature <= 14) return "arctic  ";
  if (temperature <= 39) return "cool    ";
  if (temperature <= 64) return "warm    ";
  if (temperature <= 84) return "tropical";
  if (temperature <= 100) return "desert  ";
  return "unkown  ";
}

BoundedText happinessName(std::int16_t happiness) {
  if (happiness >= 90) return "happy     ";
  if (happiness >= growthHappiness) return "calm      ";
  if (happiness >= 50) return "unhappy   ";
  if (happiness >= 40) return "very angry";
  if (happiness >= 20) return "rioting   ";
  return "fighting  ";
}

bool isAlertCode(const std::array<char, 3>& friendlyCode) {
  // The array has no terminating zero, so the view is given its length.
  const std::string_view code(friendlyCode.data(), friendlyCode.size());
  return code == "ATT" || code == "NUK";
}

}  // namespace quellmar
