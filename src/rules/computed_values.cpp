/*
 * Defines the values derived from a record as constant tables, one per record kind, whose entries
 * hold a key, a unit, a description and a function that computes the value. Callers get a span
 * over a table and call the functions with a record and a ComputeContext; nothing is cached
 * between calls. Some entries also carry a sameInputs test, with which changedFields skips the
 * computation when the inputs are equal. Location texts for ships, destinations and targets all go
 * through chartText.
 */
#include "rules/computed_values.hpp"

#include <array>

#include "rules/cp437.hpp"
#include "rules/location_text.hpp"
#include "rules/mission_text.hpp"
#include "rules/planet_formulas.hpp"
#include "rules/score_table.hpp"
#include "rules/ship_points.hpp"

namespace quellmar {

namespace {

constexpr std::string_view points = "points";

// Where a point is in words; null when no star chart is loaded.
FieldValue chartText(const ComputeContext& context, std::int32_t x, std::int32_t y) {
  // An empty FieldValue is null. Two nulls compare equal, so without a chart the comparison
  // reports no location change.
  if (!context.chartLoaded) return {};
  const ReferenceData& ref = context.reference;
  // The index is optional and only changes the speed, since both searches find the same planet.
  const NearestPlanet nearest = context.chartIndex != nullptr
                                    ? nearestPlanet(ref, *context.chartIndex, x, y)
                                    : nearestPlanet(ref, x, y);
  // The view is used up within this expression: utf8FromCp437 returns a string of its own, so
  // nothing refers to the location text afterwards.
  return utf8FromCp437(locationText(ref, x, y, nearest).view());
}

using S = ShipRecord;

// Formed without wrapping, as the viewer forms it.
std::int32_t destinationX(const S& ship) {
  // Widened to 32 bits before adding: 65000 plus 1000 gives 66000, where a 16-bit sum would wrap
  // to 464.
  return std::int32_t{ship.x} + ship.destinationDx;
}
std::int32_t destinationY(const S& ship) {
  return std::int32_t{ship.y} + ship.destinationDy;
}

// Must cover the four fields handed to missionText below. If the text came to depend on another
// field and this test did not, changedFields would skip a real change.
bool sameMission(const S& a, const S& b) {
  return a.mission == b.mission && a.interceptTarget == b.interceptTarget &&
         a.towTarget == b.towTarget && a.owner == b.owner;
}
// Position is the only input taken from the record; the chart comes from the context, which
// changedFields passes unchanged for both records.
bool samePosition(const S& a, const S& b) {
  return a.x == b.x && a.y == b.y;
}
// Compares the sums, not their parts. A ship that goes from x 100 with destinationDx 30 to x 110
// with destinationDx 20 still heads for 130, so only the raw fields are reported as changed.
bool sameDestination(const S& a, const S& b) {
  return destinationX(a) == destinationX(b) && destinationY(a) == destinationY(b);
}

// The table order is the order in which changes are reported. An entry that leaves out its last
// member has a null sameInputs, so its value is computed for both records and compared. The
// declared size must match the number of entries: too few would leave a blank entry whose value
// function is null.
const std::array<ComputedField<S>, 7> shipComputed = {{
    {"missionText", "", "the mission in words, as the Ships page shows it",
     [](const S& ship, const ComputeContext&) -> FieldValue {
       return utf8FromCp437(
           missionText(ship.mission, ship.interceptTarget, ship.towTarget, ship.owner).view());
     },
     sameMission},
    {"shipPointScore", points,
     "shipUsedPoints plus the cargo: 3 per kt of tritanium, duranium and molybdenum, 1 "
     "per kt of supplies and 1 per MC (neutronium and clans count nothing)",
     [](const S& ship, const ComputeContext& c) -> FieldValue {
       return shipPointScore(c.reference, ship);
     }},
    {"shipUsedPoints", points,
     "what the ship is built and armed with: hull, engines (as many as the hull has), "
     "beams, launchers, each 3 per kt of its minerals plus its MC; a torpedo its MC plus "
     "9, a fighter 20",
     [](const S& ship, const ComputeContext& c) -> FieldValue {
       return shipUsedPoints(c.reference, ship);
     }},
    {"destinationX", "ly", "x plus destinationDx, formed without wrapping",
     [](const S& ship, const ComputeContext&) -> FieldValue { return destinationX(ship); },
     sameDestination},
    {"destinationY", "ly", "y plus destinationDy, formed without wrapping",
     [](const S& ship, const ComputeContext&) -> FieldValue { return destinationY(ship); },
     sameDestination},
    {"location", "",
     "where the ship is in words: at, near or so many light years from the nearest "
     "planet; null after ignore",
     [](const S& ship, const ComputeContext& c) { return chartText(c, ship.x, ship.y); },
     samePosition},
    {"destinationLocation", "", "where it is going, in the same words; null after ignore",
     [](const S& ship, const ComputeContext& c) {
       // The destination is passed as the unwrapped 32-bit sums, so it may lie outside the range
       // of a word.
       return chartText(c, destinationX(ship), destinationY(ship));
     },
     sameDestination},
}};

using P = PlanetRecord;
// The maxima count whether or not the planet has an owner, as on the page.
const std::array<ComputedField<P>, 9> planetComputed = {{
    {"maxMines", "",
     "most mines the colonists support: the clans up to 200, above that 200 plus the "
     "square root of the clans beyond 200, rounded",
     [](const P& p, const ComputeContext&) -> FieldValue { return maxMines(p.colonists); }},
    {"maxFactories", "", "most factories the colonists support: as maxMines with 100",
     [](const P& p, const ComputeContext&) -> FieldValue { return maxFactories(p.colonists); }},
    {"maxDefense", "", "most defense posts the colonists support: as maxMines with 50",
     [](const P& p, const ComputeContext&) -> FieldValue { return maxDefense(p.colonists); }},
    {"minesExceeded", "", "true when mines is above maxMines (light red on the page)",
     [](const P& p, const ComputeContext&) -> FieldValue {
       // Strictly above, so mines equal to the maximum give false. By the rule described for
       // maxMines, 600 clans support 200 + 20 = 220 mines: 220 is false, 221 true. The result is
       // stored as a flag, not a number.
       return p.mines > maxMines(p.colonists);
     }},
    {"factoriesExceeded", "", "true when factories is above maxFactories",
     [](const P& p, const ComputeContext&) -> FieldValue {
       return p.factories > maxFactories(p.colonists);
     }},
    {"defenseExceeded", "", "true when defense is above maxDefense",
     [](const P& p, const ComputeContext&) -> FieldValue {
       return p.defense > maxDefense(p.colonists);
     }},
    {"planetUsedPoints", points, "5 per mine, 4 per factory, 11 per defense post",
     [](const P& p, const ComputeContext&) -> FieldValue { return planetUsedPoints(p); }},
    {"planetPointScore", points,
     "planetUsedPoints plus 3 per kt of tritanium, duranium and molybdenum, supplies "
     "and money (neutronium, the amounts in the ground, colonists and natives count "
     "nothing)",
     [](const P& p, const ComputeContext&) -> FieldValue { return planetPointScore(p); }},
    {"isAlertCode", "", "true when the friendly code is exactly ATT or NUK, upper case, as stored",
     [](const P& p, const ComputeContext&) -> FieldValue { return isAlertCode(p.friendlyCode); }},
}};

using T = TargetRecord;
// The position test reads the same two fields as the value function, so a target that has not
// moved needs no search for its nearest planet.
const std::array<ComputedField<T>, 1> targetComputed = {{
    {"location", "", "where the ship is in words, as for own ships; null after ignore",
     [](const T& t, const ComputeContext& c) { return chartText(c, t.x, t.y); },
     [](const T& a, const T& b) { return a.x == b.x && a.y == b.y; }},
}};

using E = ScoreEntry;
// With the weights in the description, 2 starbases, 5 planets, 3 warships and 4 freighters score
// 240 + 50 + 30 + 4 = 324.
const std::array<ComputedField<E>, 1> scoreComputed = {{
    {"score", points, "120 per starbase, 10 per planet, 10 per warship, 1 per freighter",
     [](const E& e, const ComputeContext&) -> FieldValue { return raceScore(e); }},
}};

}  // namespace

// The span refers to the constant table itself, so callers may keep it but own nothing.
std::span<const ComputedField<ShipRecord>> shipComputedFields() {
  return shipComputed;
}
std::span<const ComputedField<PlanetRecord>> planetComputedFields() {
  return planetComputed;
}
std::span<const ComputedField<TargetRecord>> targetComputedFields() {
  return targetComputed;
}
std::span<const ComputedField<ScoreEntry>> scoreComputedFields() {
  return scoreComputed;
}

}  // namespace quellmar
