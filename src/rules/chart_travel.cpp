/*
 * Works out distances and turn counts between two chart points and words them for display. All of
 * it rests on the squared distance in 64-bit integers, which `turnsAtWarp` compares exactly.
 * `quickestTravel` calls that repeatedly to find the range of warps that take equally long.
 */
#include "rules/chart_travel.hpp"

#include <cmath>

#include "rules/chart_reach.hpp"

namespace quellmar {
namespace {

std::int64_t squaredDistance(ChartPoint from, ChartPoint to) {
  // Widened before subtracting, so the difference can be negative and its square does not
  // overflow.
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  return dx * dx + dy * dy;
}

}  // namespace

std::int64_t roundedDistance(ChartPoint from, ChartPoint to) {
  return std::llround(std::sqrt(static_cast<double>(squaredDistance(from, to))));
}

std::optional<std::int64_t> turnsAtWarp(ChartPoint from, ChartPoint to, std::uint16_t warp) {
  // Tested before the distance, so warp 0 gives nothing even when both points are the same.
  if (warp == 0) return std::nullopt;
  const std::int64_t squared = squaredDistance(from, to);
  if (squared == 0) return 0;
  const std::int64_t perTurn = std::int64_t{warp} * warp;
  // t turns reach exactly when (t x perTurn)² >= d². Coordinates are words, so d is
  // below 2^17: one turn does whenever perTurn is at least that, and otherwise the
  // products stay far inside 64 bits. The root only gives the first guess.
  if (perTurn >= (std::int64_t{1} << 17)) return 1;
  const auto reaches = [&](std::int64_t turns) {
    const std::int64_t covered = turns * perTurn;
    return covered * covered >= squared;
  };
  // From (0,0) to (100,100) at warp 7, 141.42 / 49 rounds up to 3. Two turns cover 98, and 9604 is
  // below 20000; three cover 147, and 21609 is enough, so 3 stands.
  auto turns = static_cast<std::int64_t>(
      std::ceil(std::sqrt(static_cast<double>(squared)) / static_cast<double>(perTurn)));
  while (turns > 1 && reaches(turns - 1)) --turns;
  while (!reaches(turns)) ++turns;
  return turns;
}

// The distance shown is rounded but the turns use the exact one: from (0,0) to (49,1) at warp 7
// the text is "49 LY, 2 turns at warp 7".
std::string travelText(ChartPoint from, ChartPoint to, std::uint16_t warp) {
  std::string text = std::to_string(roundedDistance(from, to)) + " LY, ";
  const auto turns = turnsAtWarp(from, to, warp);
  if (!turns) return text + "not moving";
  text += std::to_string(*turns) + (*turns == 1 ? " turn" : " turns");
  return text + " at warp " + std::to_string(warp);
}

QuickestTravel quickestTravel(ChartPoint from, ChartPoint to) {
  QuickestTravel quickest{turnsAtWarp(from, to, fastestWarp).value_or(0), fastestWarp};
  // A slower warp never needs fewer turns, so the first difference ends the search. For 60 light
  // years warps 9 and 8 take 1 turn and warp 7 takes 2, which leaves 8. Stopping at 1 keeps warp 0
  // out.
  while (quickest.slowestWarp > 1 &&
         turnsAtWarp(from, to, static_cast<std::uint16_t>(quickest.slowestWarp - 1)) ==
             quickest.turns) {
    --quickest.slowestWarp;
  }
  return quickest;
}

std::string quickestTravelText(ChartPoint from, ChartPoint to) {
  std::string text = std::to_string(roundedDistance(from, to)) + " LY";
  const QuickestTravel quickest = quickestTravel(from, to);
  if (quickest.turns == 0) return text;
  text += ", " + std::to_string(quickest.turns) + (quickest.turns == 1 ? " turn" : " turns");
  text += " at warp " + std::to_string(quickest.slowestWarp);
  if (quickest.slowestWarp < fastestWarp) text += "-" + std::to_string(fastestWarp);
  return text;
}

}  // namespace quellmar
