// How far a ship gets on the star chart: warp squared light years a turn, the
// rings of one, two and three turns' reach around it, the own planets within a
// turn of a target, and the targets that can reach an own planet next turn.
#pragma once

#include <cstdint>
#include <vector>

#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"
#include "rules/chart_history.hpp"
#include "rules/chart_objects.hpp"

namespace quellmar {

inline constexpr std::uint16_t fastestWarp = 9;
inline constexpr int reachRingCount = 3;

// Warp 1 to 9 moves a ship; at 0 it stands still, and a larger value is no speed
// an engine has: neither reaches anything.
inline bool warpReaches(std::uint16_t warp) {
  return warp >= 1 && warp <= fastestWarp;
}
inline std::int64_t lightYearsPerTurn(std::uint16_t warp) {
  return std::int64_t{warp} * warp;
}

// At most `radius` light years apart, exactly.
bool withinReach(ChartPoint from, ChartPoint to, std::int64_t radius);

// Whether a ship at `from` moving at `warp` can be at `to` next turn: at most warp
// squared light years away, at a warp that reaches. The one rule of reach for the
// chart, the report and the lists.
bool reachesNextTurn(ChartPoint from, std::uint16_t warp, ChartPoint to);

// Every map cell that the circle of `radius` light years around `centre` passes
// through, each once, row by row and left to right; appended to `cells`. Its cost
// follows the map's rows and the cells drawn, whatever the radius.
void appendRingCells(const ChartView& view, ChartPoint centre, std::int64_t radius,
                     std::vector<ChartCell>& cells);

// The own planets of the chart (with or without a starbase) within one turn of
// `from` at `warp`, in planet number order; none at a warp that does not reach.
std::vector<const ChartObject*> ownPlanetsInReach(const ChartObjects& objects, ChartPoint from,
                                                  std::uint16_t warp);

// A target that can reach an own planet next turn, and the planet.
struct ChartThreat {
  std::uint16_t targetRecord = 0;
  std::uint16_t planetNumber = 0;
  ChartPoint target;
  ChartPoint planet;
  friend bool operator==(const ChartThreat&, const ChartThreat&) = default;
};

// One entry for each own planet each target reaches, by target record and then
// planet number.
std::vector<ChartThreat> chartThreats(const ChartObjects& objects, const ResultData& result);

// The same for the history's targets last seen, at their last-seen place and warp,
// since they may still be there; `targetRecord` is the place in `lastSeen`, from 1.
std::vector<ChartThreat> lastSeenThreats(const ChartObjects& objects,
                                         const std::vector<LastSeenTarget>& lastSeen);

}  // namespace quellmar
