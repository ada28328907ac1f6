/*
 * Ranks the races from the turn's score entries and, independently of that, adds up the used
 * points of its planet and ship records. The totals take the records as they stand, without
 * looking at their owner.
 */
#include "rules/score_table.hpp"

#include <algorithm>
#include <numeric>

#include "rules/planet_formulas.hpp"
#include "rules/ship_points.hpp"

namespace quellmar {

std::uint32_t raceScore(const ScoreEntry& entry) {
  // For example, 2 bases, 10 planets, 5 warships and 3 freighters give 240 + 100 + 50 + 3 = 393.
  return 120u * entry.bases + 10u * entry.planets + 10u * entry.warships + entry.freighters;
}

std::array<std::uint16_t, raceCount> scoreRanking(const TurnInfo& info) {
  std::array<std::uint16_t, raceCount> races{};
  std::iota(races.begin(), races.end(), std::uint16_t{1});
  // Stable: races of equal score keep their ascending order.
  std::stable_sort(races.begin(), races.end(), [&](std::uint16_t a, std::uint16_t b) {
    // Race numbers start at 1 and the entries at 0; the greater-than puts the highest score first.
    return raceScore(info.scores[a - 1u]) > raceScore(info.scores[b - 1u]);
  });
  return races;
}

PointTotals pointTotals(const ResultData& result, const ReferenceData& ref) {
  PointTotals totals;
  const std::size_t planets = std::min<std::size_t>(result.planetCount, planetCapacity);
  for (std::size_t n = 0; n < planets; ++n) {
    totals.planets += planetUsedPoints(result.planetRecords[n]);
  }
  const std::size_t ships = std::min<std::size_t>(result.shipCount, shipCapacity);
  for (std::size_t n = 0; n < ships; ++n) {
    const ShipRecord& ship = result.shipRecords[n];
    (ship.beamCount > 0 ? totals.warships : totals.freighters) += shipUsedPoints(ref, ship);
  }
  return totals;
}

}  // namespace quellmar
