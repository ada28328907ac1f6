/*
 * Builds the chart's objects in the status line's order and derives the drawing order from them.
 * collectChartObjects fills `items` from the turn and the star chart, and setLastSeenObjects later
 * swaps the overlay's entries at its end. Both finish with orderForDrawing, because `drawn` holds
 * copies: a change to `items` does not show there until it is rebuilt.
 */
#include "rules/chart_objects.hpp"

#include <algorithm>
#include <array>

#include "rules/own_planet.hpp"

namespace quellmar {
namespace {

struct PlanetMarks {
  std::array<std::uint16_t, planetNameCount> planetRecord{};  // by planet number - 1
  std::array<bool, planetNameCount> starbase{};
  std::array<bool, planetNameCount> foreign{};  // its record is not the player's
};

PlanetMarks markOwnPlanets(const ResultData& result) {
  PlanetMarks marks;
  // Planet numbers come from the file: only those that name a chart entry count.
  const auto planets =
      static_cast<std::uint16_t>(std::min<std::size_t>(result.planetCount, planetCapacity));
  // Runs backwards so that the lowest record is written last: if records 2 and 5 both name planet
  // 40, 5 is stored and then replaced by 2. The owner mark is rewritten along with it, so both
  // describe the same record.
  for (std::uint16_t r = planets; r >= 1; --r) {
    const std::uint16_t id = result.planetRecords[r - 1].planetId;
    if (id < 1 || id > planetNameCount) continue;
    marks.planetRecord[id - 1] = r;  // the first record wins
    marks.foreign[id - 1] = !isOwnPlanet(result, result.planetRecords[r - 1]);
  }
  for (std::uint16_t r = 1; r <= result.starbaseCount && r <= starbaseCapacity; ++r) {
    const std::uint16_t id = result.starbaseRecords[r - 1].planetId;
    // Marked apart from the planet records, so a planet with a starbase but no planet record still
    // becomes an own starbase planet, with record 0.
    if (id >= 1 && id <= planetNameCount) marks.starbase[id - 1] = true;
  }
  return marks;
}

// The planets come first: they are named.
void orderForDrawing(ChartObjects& objects) {
  // Reversing first and then sorting stably puts the earlier of two equals last: targets 1 and 2
  // become 2, 1 and stay so, and target 1 is drawn on top. An unstable sort would lose this.
  objects.drawn.assign(objects.items.rbegin(), objects.items.rend());
  std::stable_sort(
      objects.drawn.begin(), objects.drawn.end(),
      [](const ChartObject& a, const ChartObject& b) { return winsCellOver(b.kind, a.kind); });
  objects.drawnPlanets = static_cast<std::size_t>(
      std::count_if(objects.drawn.begin(), objects.drawn.end(), [](const ChartObject& object) {
        // Counts the kinds ranked below lastSeen, which are the three planet kinds. A new kind
        // placed before lastSeen in the enum would be counted as a planet.
        return winsCellOver(ChartObjectKind::lastSeen, object.kind);
      }));
}

}  // namespace

ChartObjects collectChartObjects(const ResultData& result, const ReferenceData& reference,
                                 bool useXyplan) {
  ChartObjects objects;
  objects.starChartLoaded = useXyplan;
  objects.items.reserve(planetNameCount + result.shipCount + result.targetCount);
  if (useXyplan) {
    const PlanetMarks marks = markOwnPlanets(result);
    for (std::uint16_t n = 1; n <= planetNameCount; ++n) {
      const StarChartEntry& entry = reference.starChart[n - 1];
      ChartObject planet{ChartObjectKind::planet, {entry.x, entry.y}, n, marks.planetRecord[n - 1]};
      // A record of another owner, or of none, is a planet the player has lost or
      // left: not the player's, though Enter still shows its record.
      if (marks.foreign[n - 1]) {
        planet.kind = ChartObjectKind::planet;
      } else if (marks.starbase[n - 1]) {
        // Tested after the foreign mark, so a starbase record cannot make another owner's planet
        // the player's.
        planet.kind = ChartObjectKind::ownStarbasePlanet;
      } else if (planet.planetRecord != 0) {
        planet.kind = ChartObjectKind::ownPlanet;
      }
      objects.items.push_back(planet);
    }
  }
  // Records are counted from 1, and that number is stored in the object to find its record again.
  for (std::uint16_t r = 1; r <= result.shipCount && r <= shipCapacity; ++r) {
    const ShipRecord& ship = result.shipRecords[r - 1];
    objects.items.push_back({ChartObjectKind::ownShip, {ship.x, ship.y}, r, 0});
  }
  for (std::uint16_t r = 1; r <= result.targetCount && r <= targetCapacity; ++r) {
    const TargetRecord& target = result.targetRecords[r - 1];
    objects.items.push_back({ChartObjectKind::target, {target.x, target.y}, r, 0});
  }
  orderForDrawing(objects);
  return objects;
}

void setLastSeenObjects(ChartObjects& objects, const std::vector<ChartPoint>& lastSeen) {
  // Clearing the earlier entries first lets a repeated call replace them instead of adding to
  // them. They sit at the end, so the indexes of the turn's own objects do not move.
  std::erase_if(objects.items,
                [](const ChartObject& object) { return object.kind == ChartObjectKind::lastSeen; });
  for (std::size_t k = 0; k < lastSeen.size(); ++k) {
    // Numbered by place from 1, as lastSeenThreats numbers its targets, so the two match when
    // given the same order.
    objects.items.push_back(
        {ChartObjectKind::lastSeen, lastSeen[k], static_cast<std::uint16_t>(k + 1), 0});
  }
  orderForDrawing(objects);
}

}  // namespace quellmar
