/*
 * Decides what a way is measured from and to, and words it for the status line. originOfStart and
 * originAtCursor produce a ChartFrom, which wayText combines with the object measured to. For a
 * ship or target the ChartFrom holds a record number that movingOrigin and originName look up
 * again, so it has to be used with the same turn's ResultData it was made from.
 */
#include "rules/chart_origin.hpp"

#include <vector>

#include "data/reference_lookup.hpp"
#include "rules/chart_status.hpp"
#include "rules/chart_travel.hpp"
#include "rules/text.hpp"

namespace quellmar {
namespace {

// A record of the turn: within its section's count, not only the table's.
template <typename Table>
auto recordOf(const Table& table, std::uint16_t count, std::uint16_t record) {
  return record <= count ? entryOrNull(table, record) : nullptr;
}

// Treats an origin other than a planet as a starbase, so it is meant for those two alone, as
// originOfStart calls it. Gives 0 when the record is not there.
std::uint16_t startPlanet(const ChartStart& start, const ResultData& result) {
  if (start.origin == ChartOrigin::planet) {
    const PlanetRecord* planet = recordOf(result.planetRecords, result.planetCount, start.record);
    return planet != nullptr ? planet->planetId : 0;
  }
  const StarbaseRecord* base = recordOf(result.starbaseRecords, result.starbaseCount, start.record);
  return base != nullptr ? base->planetId : 0;
}

// A ship without a name is named by its ID, so that the way still says whose it is.
std::string shipName(const std::array<char, 20>& name, std::uint16_t id) {
  std::string text = trimName(fieldText(name)).str();
  // The search fails for an empty name as well as for one of blanks alone, so both give, say, "ID
  // 37".
  if (text.find_first_not_of(' ') == std::string::npos) text = "ID " + std::to_string(id);
  return text;
}

// A ship or target whose record cannot be found leaves the switch and is named by its coordinates,
// as a bare point is.
std::string originName(const ChartFrom& origin, const ResultData& result,
                       const ReferenceData& reference) {
  switch (origin.kind) {
    case ChartFromKind::planet:
      return trimName(nameOrMarker(findPlanetName(reference, origin.number), origin.number)).str();
    case ChartFromKind::ship:
      if (const ShipRecord* ship = recordOf(result.shipRecords, result.shipCount, origin.number)) {
        return shipName(ship->name, ship->id);
      }
      break;
    case ChartFromKind::target:
      if (const TargetRecord* target =
              recordOf(result.targetRecords, result.targetCount, origin.number)) {
        return shipName(target->name, target->id);
      }
      break;
    case ChartFromKind::none:
    case ChartFromKind::point:
      break;
  }
  return "(" + std::to_string(origin.point.x) + "," + std::to_string(origin.point.y) + ")";
}

}  // namespace

ChartFrom originOfStart(const ChartStart& start, const ResultData& result) {
  switch (start.origin) {
    case ChartOrigin::ship:
      return {ChartFromKind::ship, start.point, start.record};
    case ChartOrigin::target:
      return {ChartFromKind::target, start.point, start.record};
    case ChartOrigin::planet:
    case ChartOrigin::starbase:
      // The start holds a record of the Planets or Starbases section, while a planet origin is
      // known by its planet number; this translates between them.
      return {ChartFromKind::planet, start.point, startPlanet(start, result)};
    case ChartOrigin::none:
      break;
  }
  return {ChartFromKind::none, start.point, 0};
}

// The choice is a place in `cell`, but the result is an index into `objects.items`. With three
// objects in the cell, choice 1 gives the second; -1 or 3 gives nothing, as there is no single
// object to fall back on. wayText and originAtCursor share this rule, so M picks the very object
// the status line measures to.
std::optional<std::size_t> measuredObject(const std::vector<std::size_t>& cell, int choice) {
  if (choice >= 0 && choice < static_cast<int>(cell.size())) {
    return cell[static_cast<std::size_t>(choice)];
  }
  if (cell.size() == 1) return cell.front();
  return std::nullopt;
}

ChartFrom originAtCursor(const ChartView& view, const ChartObjects& objects, int choice) {
  const auto measured = measuredObject(cursorCellObjects(view, objects), choice);
  if (!measured) return {ChartFromKind::point, view.cursor, 0};
  const ChartObject& object = objects.items[*measured];
  switch (object.kind) {
    case ChartObjectKind::ownShip:
      return {ChartFromKind::ship, object.point, object.number};
    case ChartObjectKind::target:
      return {ChartFromKind::target, object.point, object.number};
    // The number is dropped, since a last-seen object's number is its place in the overlay's list
    // and would be looked up as a record of the turn.
    case ChartObjectKind::lastSeen:  // no record of this turn: where it was seen
      return {ChartFromKind::point, object.point, 0};
    case ChartObjectKind::planet:
    case ChartObjectKind::ownPlanet:
    case ChartObjectKind::ownStarbasePlanet:
      break;
  }
  return {ChartFromKind::planet, object.point, object.number};
}

// Reads the place from the record, not from the origin's stored point. A ship at warp 0 is still
// returned; the caller must test the warp.
std::optional<ChartMover> movingOrigin(const ChartFrom& origin, const ResultData& result) {
  if (origin.kind == ChartFromKind::ship) {
    if (const ShipRecord* ship = recordOf(result.shipRecords, result.shipCount, origin.number)) {
      return ChartMover{{ship->x, ship->y}, ship->warp};
    }
  }
  if (origin.kind == ChartFromKind::target) {
    if (const TargetRecord* target =
            recordOf(result.targetRecords, result.targetCount, origin.number)) {
      return ChartMover{{target->x, target->y}, target->warp};
    }
  }
  return std::nullopt;
}

std::string wayText(const ChartFrom& origin, const ChartView& view, const ChartObjects& objects,
                    const std::vector<std::size_t>& cell, int choice, const ResultData& result,
                    const ReferenceData& reference) {
  // Must come before the name is asked for, as originName would write the coordinates of an origin
  // that does not exist.
  if (origin.kind == ChartFromKind::none) return {};
  const auto measured = measuredObject(cell, choice);
  // Without a measured object, as in an empty cell or a shared one with no choice made, the way
  // ends at the cursor.
  const ChartPoint to = measured ? objects.items[*measured].point : view.cursor;
  const std::string from = "from " + originName(origin, result, reference) + ": ";
  const auto mover = movingOrigin(origin, result);
  // At the origin itself there is no way to time.
  if ((mover ? mover->point : origin.point) == to) return from + "0 LY";
  if (mover && mover->warp > 0) return from + travelText(mover->point, to, mover->warp);
  // A ship or target at warp 0 ends up here too, still measured from its record's place.
  return from + quickestTravelText(mover ? mover->point : origin.point, to);
}

}  // namespace quellmar
