/*
 * Answers what a ship can reach in a turn and which map cells a reach ring passes through. The
 * planet list and both threat lists go through reachesNextTurn, so they agree on the warp limits
 * and the exact distance test. appendRingCells works apart from them, on the map's rows and
 * columns. The planet pointers used here lead into `objects.items` and hold no longer than that
 * vector stays unchanged.
 */
#include "rules/chart_reach.hpp"

#include <algorithm>
#include <cmath>

namespace quellmar {
namespace {

bool ownPlanet(const ChartObject& object) {
  return object.kind == ChartObjectKind::ownPlanet ||
         object.kind == ChartObjectKind::ownStarbasePlanet;
}

// The map column of a game x, counted from 0, possibly off the map.
std::int64_t columnOf(const ChartProjection& map, double x) {
  // Floor, not a plain cast: with columns 8 wide, a point 3 left of the map gives -1, where
  // cutting off -0.375 would give 0 and place it in the first column.
  return static_cast<std::int64_t>(std::floor((x - static_cast<double>(map.left)) /
                                              static_cast<double>(std::int64_t{1} << map.step)));
}

}  // namespace

bool withinReach(ChartPoint from, ChartPoint to, std::int64_t radius) {
  // Widened before subtracting, so that the difference and its square are worked out in 64 bits.
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  // Compares squares, so no root is rounded. At radius 49, 49 across and 0 up gives 2401 and is in
  // reach; 49 across and 1 up gives 2402 and is not. A negative radius is refused first, because
  // its square would be positive.
  return radius >= 0 && dx * dx + dy * dy <= radius * radius;
}

bool reachesNextTurn(ChartPoint from, std::uint16_t warp, ChartPoint to) {
  // The warp test matters even at distance 0: a ship at warp 0 does not reach the place it stands
  // on.
  return warpReaches(warp) && withinReach(from, to, lightYearsPerTurn(warp));
}

void appendRingCells(const ChartView& view, ChartPoint centre, std::int64_t radius,
                     std::vector<ChartCell>& cells) {
  if (radius <= 0) return;
  const ChartProjection map = projectionOf(view);
  // A row is twice as high as a column is wide: at step 2, 8 light years against 4.
  const std::int64_t height = std::int64_t{2} << map.step;
  const double r = static_cast<double>(radius);
  const double squared = r * r;
  // Only the rows the circle spans. A row is taken as the band from its lower
  // edge to its upper one, a column from its left edge to its right one, so a
  // cell holds every point of the circle that passes through it.
  const std::int64_t firstRow = std::max<std::int64_t>(0, (map.top - centre.y - radius) / height);
  for (std::int64_t row = firstRow; row < map.rows; ++row) {
    const std::int64_t top = map.top - row * height;
    const std::int64_t bottom = top - height;
    if (bottom > std::int64_t{centre.y} + radius) continue;
    // Rows run down the map, so once one lies below the circle all later ones do too.
    if (top < std::int64_t{centre.y} - radius) break;
    // Distance from the centre to the band's nearer edge, or 0 when the centre lies within the
    // band.
    const std::int64_t nearY = centre.y < bottom ? bottom - centre.y
                               : centre.y > top  ? centre.y - top
                                                 : 0;
    const std::int64_t farY = std::max(std::llabs(top - centre.y), std::llabs(bottom - centre.y));
    const double near = static_cast<double>(nearY);
    const double far = static_cast<double>(farY);
    // Within the row the circle runs from `inner` to `outer` light years either side.
    const double outer = std::sqrt(std::max(0.0, squared - near * near));
    // For radius 49 and a band 40 to 48 from the centre, `outer` is the root of 801, about 28.3,
    // and `inner` the root of 97, about 9.8. When the far edge is at or beyond the radius, the
    // circle closes within the band and the two arcs meet at 0.
    const double inner = farY >= radius ? 0.0 : std::sqrt(squared - far * far);
    const double x = centre.x;
    std::int64_t leftFirst = columnOf(map, x - outer), leftLast = columnOf(map, x - inner);
    std::int64_t rightFirst = columnOf(map, x + inner), rightLast = columnOf(map, x + outer);
    // When both arcs touch the same column they become one run, or that cell would be added twice:
    // 10 to 14 and 14 to 18 become 10 to 18 and the empty run 19 to 18.
    if (leftLast >= rightFirst) {
      leftLast = rightLast;
      rightFirst = rightLast + 1;
    }
    for (auto [first, last] : {std::pair{leftFirst, leftLast}, std::pair{rightFirst, rightLast}}) {
      // Clips each run to the map; a run wholly off it ends up with `first` above `last` and adds
      // nothing.
      first = std::max<std::int64_t>(first, 0);
      last = std::min<std::int64_t>(last, map.columns - 1);
      for (std::int64_t column = first; column <= last; ++column) {
        cells.push_back({static_cast<int>(column + 1), static_cast<int>(row + 1)});
      }
    }
  }
}

std::vector<const ChartObject*> ownPlanetsInReach(const ChartObjects& objects, ChartPoint from,
                                                  std::uint16_t warp) {
  std::vector<const ChartObject*> planets;
  if (!warpReaches(warp)) return planets;
  for (const ChartObject& object : objects.items) {
    if (ownPlanet(object) && reachesNextTurn(from, warp, object.point)) planets.push_back(&object);
  }
  return planets;
}

namespace {

// Each own planet that a ship at `from` moving at `warp` reaches next turn.
void addThreats(std::vector<ChartThreat>& threats, const std::vector<const ChartObject*>& planets,
                std::uint16_t record, ChartPoint from, std::uint16_t warp) {
  if (!warpReaches(warp)) return;
  for (const ChartObject* planet : planets) {
    if (reachesNextTurn(from, warp, planet->point)) {
      threats.push_back({record, planet->number, from, planet->point});
    }
  }
}

// Gathered once per threat list, so that each target is tested against the own planets instead of
// all the objects. Without a star chart the list is empty and no threat arises.
std::vector<const ChartObject*> ownPlanets(const ChartObjects& objects) {
  std::vector<const ChartObject*> planets;
  for (const ChartObject& object : objects.items) {
    if (ownPlanet(object)) planets.push_back(&object);
  }
  return planets;
}

}  // namespace

std::vector<ChartThreat> chartThreats(const ChartObjects& objects, const ResultData& result) {
  const std::vector<const ChartObject*> planets = ownPlanets(objects);
  std::vector<ChartThreat> threats;
  for (std::uint16_t r = 1; r <= result.targetCount && r <= targetCapacity; ++r) {
    const TargetRecord& target = result.targetRecords[r - 1];
    addThreats(threats, planets, r, {target.x, target.y}, target.warp);
  }
  return threats;
}

std::vector<ChartThreat> lastSeenThreats(const ChartObjects& objects,
                                         const std::vector<LastSeenTarget>& lastSeen) {
  const std::vector<const ChartObject*> planets = ownPlanets(objects);
  std::vector<ChartThreat> threats;
  for (std::size_t k = 0; k < lastSeen.size(); ++k) {
    const TargetRecord& target = lastSeen[k].target;
    // Here the record number is the place in `lastSeen`, not a record of the turn, so the two
    // kinds of threat must not be mixed in one list.
    addThreats(threats, planets, static_cast<std::uint16_t>(k + 1), {target.x, target.y},
               target.warp);
  }
  return threats;
}

}  // namespace quellmar
