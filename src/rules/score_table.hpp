// The score table of the eleven races and the player's own point totals.
// Scores and totals are computed wide enough that no stored value wraps them.
#pragma once

#include <array>
#include <cstdint>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"

namespace quellmar {

// 120 x bases + 10 x planets + 10 x warships + freighters, exact.
std::uint32_t raceScore(const ScoreEntry& entry);

// Race numbers 1 to 11 by descending score; equal scores in ascending race number.
std::array<std::uint16_t, raceCount> scoreRanking(const TurnInfo& info);

struct PointTotals {
  std::int64_t planets = 0;
  std::int64_t freighters = 0;
  std::int64_t warships = 0;
};

// The used points of all planet and ship records; a ship is a warship only when it
// carries beam weapons, whatever tubes or bays it has.
PointTotals pointTotals(const ResultData& result, const ReferenceData& ref);

}  // namespace quellmar
