/*
 * Gathers the list in passes over the turn's sections, each appending its items to one vector that
 * is never sorted afterwards, so the order of the passes is the order the caller sees. Small
 * predicates decide whether a record meets a rule, and the lookAt helpers turn the answers into
 * items that carry the record's position and any extra ship, planet or distance. One record can
 * give several items. Loops over a section stop at the stored count or the array's capacity,
 * whichever is smaller, so a count that is too large does not read past the array.
 */
#include "rules/needs_a_look.hpp"

#include <algorithm>

#include "data/reference_lookup.hpp"
#include "rules/chart_reach.hpp"
#include "rules/location_text.hpp"
#include "rules/own_planet.hpp"
#include "rules/planet_formulas.hpp"

namespace quellmar {

bool overMaximum(std::uint16_t count, std::uint16_t maximum) {
  return count > maximum;
}

bool anyStructureOverMaximum(const PlanetRecord& planet) {
  return overMaximum(planet.mines, maxMines(planet.colonists)) ||
         overMaximum(planet.factories, maxFactories(planet.colonists)) ||
         overMaximum(planet.defense, maxDefense(planet.colonists));
}

bool unhappy(std::int16_t happiness) {
  // The bound itself does not count as unhappy; one below it does.
  return happiness < growthHappiness;
}

bool shrinks(char trend) {
  return trend == '-';
}

bool damaged(std::uint16_t damage) {
  return damage > 0;
}

bool idle(const ShipRecord& ship) {
  // At warp 0 a ship is either idle or, with an offset left on either axis, one that will not
  // move; at any other warp it is neither. The two rules therefore never report the same ship.
  return ship.warp == 0 && ship.destinationDx == 0 && ship.destinationDy == 0;
}

bool willNotMove(const ShipRecord& ship) {
  return ship.warp == 0 && (ship.destinationDx != 0 || ship.destinationDy != 0);
}

std::uint16_t towedShip(const ShipRecord& ship) {
  // Another mission gives 0 even if a tow target is still stored, and lookAtOrders reads 0 as
  // nothing to check.
  return ship.mission == 7 ? ship.towTarget : 0;
}

std::uint16_t interceptedShip(const ShipRecord& ship) {
  return ship.mission == 8 ? ship.interceptTarget : 0;
}

bool shipInTurn(const ResultData& result, std::uint16_t id) {
  // Own ships are searched first, then targets, so a tow or intercept aimed at either kind counts
  // as present.
  for (std::size_t s = 0; s < result.shipCount && s < shipCapacity; ++s) {
    if (result.shipRecords[s].id == id) return true;
  }
  for (std::size_t t = 0; t < result.targetCount && t < targetCapacity; ++t) {
    if (result.targetRecords[t].id == id) return true;
  }
  return false;
}

std::optional<OwnPlanetNear> nearestOwnPlanet(const ResultData& result,
                                              const ReferenceData& reference, ChartPoint from) {
  std::optional<OwnPlanetNear> nearest;
  std::int64_t nearestSquared = 0;  // compared in whole numbers; one root at the end
  for (std::size_t p = 0; p < result.planetCount && p < planetCapacity; ++p) {
    const PlanetRecord& planet = result.planetRecords[p];
    if (!isOwnPlanet(result, planet)) continue;
    // A planet the star chart has no place for is nowhere near.
    const StarChartEntry* place = findStarChartEntry(reference, planet.planetId);
    if (place == nullptr) continue;
    const std::int64_t dx = std::int64_t{place->x} - from.x;
    const std::int64_t dy = std::int64_t{place->y} - from.y;
    // Using >= keeps the earlier planet on a tie: with one at squared distance 25 already held, a
    // later one at 25 is skipped. The test on nearest lets the first placed planet in at any
    // distance.
    if (nearest && dx * dx + dy * dy >= nearestSquared) continue;
    nearestSquared = dx * dx + dy * dy;
    nearest = OwnPlanetNear{planet.planetId, {place->x, place->y}, 0};
  }
  // Stays empty when no own planet has a place on the chart, and lookAtTarget then reports
  // nothing.
  if (nearest) {
    nearest->distance = chartDistance(nearest->place.x - from.x, nearest->place.y - from.y);
  }
  return nearest;
}

bool reachesOwnPlanet(const TargetRecord& target, const OwnPlanetNear& nearest) {
  return reachesNextTurn({target.x, target.y}, target.warp, nearest.place);
}

namespace {

// The mistakes that cost a turn: a ship left standing, a tow or an intercept of a
// ship that is not there.
void lookAtOrders(std::vector<LookItem>& items, const ResultData& result, const ShipRecord& ship,
                  std::uint32_t position) {
  if (willNotMove(ship)) {
    LookItem item{LookReason::shipWillNotMove, position};
    // The destination is stored as an offset from the ship, so its length is the distance still to
    // go: 30 and 40 give 50.
    item.distance = chartDistance(ship.destinationDx, ship.destinationDy);
    items.push_back(item);
  }
  // At most one of these IDs is non-zero, since a ship has one mission, so a ship adds no more
  // than one item here.
  const std::pair<LookReason, std::uint16_t> aims[] = {
      {LookReason::towsMissingShip, towedShip(ship)},
      {LookReason::interceptsMissingShip, interceptedShip(ship)}};
  for (const auto& [reason, id] : aims) {
    if (id == 0 || shipInTurn(result, id)) continue;
    LookItem item{reason, position};
    item.shipId = id;
    items.push_back(item);
  }
}

// As the Planets page shows them: colonists of an owned planet, natives where
// there are any.
void lookAtPlanet(std::vector<LookItem>& items, const PlanetRecord& planet,
                  std::uint32_t position) {
  const auto add = [&](LookReason reason) { items.push_back({reason, position}); };
  const std::int16_t temperature = signedWord(planet.temperature);
  // Checked whatever the owner or natives, and added once however many of the three structures are
  // over.
  if (anyStructureOverMaximum(planet)) add(LookReason::structureOverMaximum);
  // Owner and native race are tested separately, so a planet with both can give items for each;
  // the order of the add calls is the order of the reasons for that planet.
  if (planet.owner != 0) {
    const std::int16_t happiness = signedWord(planet.colonistHappiness);
    if (unhappy(happiness)) add(LookReason::colonistsUnhappy);
    if (shrinks(colonistTrend(temperature, signedWord(planet.colonistTax), happiness)))
      add(LookReason::colonistsShrink);
  }
  if (planet.nativeRace != 0) {
    const std::int16_t happiness = signedWord(planet.nativeHappiness);
    if (unhappy(happiness)) add(LookReason::nativesUnhappy);
    if (shrinks(nativeTrend(temperature, signedWord(planet.nativeTax), happiness)))
      add(LookReason::nativesShrink);
  }
}

// A target that reaches any own planet reaches the nearest.
void lookAtTarget(std::vector<LookItem>& items, const ResultData& result,
                  const ReferenceData& reference, const TargetRecord& target,
                  std::uint32_t position) {
  const std::optional<OwnPlanetNear> nearest =
      nearestOwnPlanet(result, reference, {target.x, target.y});
  // Testing the nearest planet alone is enough, which saves a reach test for every own planet.
  if (!nearest || !reachesOwnPlanet(target, *nearest)) return;
  items.push_back({LookReason::targetInReach, position, nearest->planetId, nearest->distance});
}

}  // namespace

std::vector<LookItem> needsALook(const ResultData& result, const ReferenceData& reference) {
  std::vector<LookItem> items;
  const std::uint16_t player = result.turnInfo.player;
  // Ships are walked twice. This pass takes only mistakes in their orders, so that these come
  // ahead of the planets; damage and idleness wait for the later pass. Merging the two would
  // change the order of the list.
  for (std::uint32_t s = 0; s < result.shipCount && s < shipCapacity; ++s) {
    if (result.shipRecords[s].owner == player)
      lookAtOrders(items, result, result.shipRecords[s], s);
  }
  for (std::uint32_t p = 0; p < result.planetCount && p < planetCapacity; ++p) {
    if (isOwnPlanet(result, result.planetRecords[p]))
      lookAtPlanet(items, result.planetRecords[p], p);
  }
  for (std::uint32_t s = 0; s < result.shipCount && s < shipCapacity; ++s) {
    const ShipRecord& ship = result.shipRecords[s];
    if (ship.owner != player) continue;
    // A ship both damaged and idle gives two items, damage first.
    if (damaged(ship.damage)) items.push_back({LookReason::shipDamaged, s});
    if (idle(ship)) items.push_back({LookReason::shipIdle, s});
  }
  for (std::uint32_t b = 0; b < result.starbaseCount && b < starbaseCapacity; ++b) {
    const StarbaseRecord& base = result.starbaseRecords[b];
    if (base.owner == player && damaged(base.damage))
      items.push_back({LookReason::starbaseDamaged, b});
  }
  // Targets are not filtered by owner; the reach test alone decides.
  for (std::uint32_t t = 0; t < result.targetCount && t < targetCapacity; ++t)
    lookAtTarget(items, result, reference, result.targetRecords[t], t);
  return items;
}

}  // namespace quellmar
