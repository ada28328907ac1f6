/*
 * Picks the point the star chart opens on and the record it starts from. chartStart tries the
 * section the chart was opened from, then the current ship, then the current planet, and last the
 * middle of the chart; an empty optional hands on to the next try. Ships and targets carry their
 * own position, while planets and starbases need the star chart and so give nothing without it.
 */
#include "rules/chart_start.hpp"

#include <algorithm>
#include <optional>

#include "data/reference_lookup.hpp"

namespace quellmar {
namespace {

// The record a frame's number stands for: the last one when it is above the count.
template <typename Table>
const typename Table::value_type* currentRecord(const Table& table, std::uint16_t count,
                                                std::uint16_t number) {
  // With 8 records, number 12 stands for record 8 and number 3 for itself; in an empty section the
  // number becomes 0. The callers clamp the same way when they store the record.
  return entryOrNull(table, std::min(number, count));
}

std::optional<ChartPoint> planetPosition(const ReferenceData& reference, bool useXyplan,
                                         std::uint16_t planetId) {
  if (!useXyplan) return std::nullopt;
  const StarChartEntry* entry = findStarChartEntry(reference, planetId);
  // A planet number without a star chart entry has no place to open on, which counts the same as
  // having no record.
  if (entry == nullptr) return std::nullopt;
  return ChartPoint{entry->x, entry->y};
}

std::optional<ChartStart> onShip(const ResultData& result, std::uint16_t number) {
  const ShipRecord* ship = currentRecord(result.shipRecords, result.shipCount, number);
  if (ship == nullptr) return std::nullopt;
  // Clamped as in currentRecord, so that the stored number names the ship whose position is used,
  // not the larger number asked for.
  const std::uint16_t record = std::min(number, result.shipCount);
  return ChartStart{{ship->x, ship->y}, record, ChartOrigin::ship, record};
}

std::optional<ChartStart> onPlanet(const ResultData& result, const ReferenceData& reference,
                                   bool useXyplan, std::uint16_t number) {
  const PlanetRecord* planet = currentRecord(result.planetRecords, result.planetCount, number);
  if (planet == nullptr) return std::nullopt;
  const auto point = planetPosition(reference, useXyplan, planet->planetId);
  if (!point) return std::nullopt;
  return ChartStart{*point, 0, ChartOrigin::planet, std::min(number, result.planetCount)};
}

std::optional<ChartStart> onSectionRecord(const ResultData& result, const ReferenceData& reference,
                                          bool useXyplan, const ChartOpening& opening) {
  switch (opening.from) {
    case ChartOpenedFrom::ships:
      return onShip(result, opening.shipRecord);
    case ChartOpenedFrom::planets:
      return onPlanet(result, reference, useXyplan, opening.planetRecord);
    case ChartOpenedFrom::starbases: {
      const StarbaseRecord* base =
          currentRecord(result.starbaseRecords, result.starbaseCount, opening.starbaseRecord);
      if (base == nullptr) return std::nullopt;
      const auto point = planetPosition(reference, useXyplan, base->planetId);
      if (!point) return std::nullopt;
      // The position is that of the starbase's planet, but the record stays the starbase's own;
      // startPlanet relies on this to look it up in the right section.
      return ChartStart{*point, 0, ChartOrigin::starbase,
                        std::min(opening.starbaseRecord, result.starbaseCount)};
    }
    case ChartOpenedFrom::targets: {
      const TargetRecord* target =
          currentRecord(result.targetRecords, result.targetCount, opening.targetRecord);
      if (target == nullptr) return std::nullopt;
      // Uses the target's own coordinates, so this works without a star chart too.
      return ChartStart{{target->x, target->y},
                        0,
                        ChartOrigin::target,
                        std::min(opening.targetRecord, result.targetCount)};
    }
    // Leaves the choice to chartStart's later tries, beginning with the ship.
    case ChartOpenedFrom::other:
      break;
  }
  return std::nullopt;
}

}  // namespace

ChartPoint starChartMiddle(const ReferenceData& reference, bool useXyplan) {
  if (!useXyplan) return ChartPoint{2000, 2000};
  // The limits start crossed over, left at the maximum and right at the minimum, so that the first
  // entry sets both sides.
  std::int32_t left = chartCoordinateMax, right = chartCoordinateMin;
  std::int32_t bottom = chartCoordinateMax, top = chartCoordinateMin;
  for (const StarChartEntry& entry : reference.starChart) {
    left = std::min<std::int32_t>(left, entry.x);
    right = std::max<std::int32_t>(right, entry.x);
    bottom = std::min<std::int32_t>(bottom, entry.y);
    top = std::max<std::int32_t>(top, entry.y);
  }
  // The middle of the box round all entries, not their average, so a crowded corner does not pull
  // it aside: x from 1200 to 2700 gives 1950, however many planets lie near 1200.
  return ChartPoint{(left + right) / 2, (bottom + top) / 2};
}

ChartStart chartStart(const ResultData& result, const ReferenceData& reference, bool useXyplan,
                      const ChartOpening& opening) {
  // A section without a record to start on (none, or a planet without a position)
  // starts as the sections without positions do.
  if (auto start = onSectionRecord(result, reference, useXyplan, opening)) return *start;
  // The ship comes before the planet: its record alone gives a position. If the chart was opened
  // from the ships this repeats a try that has just failed, and fails again.
  if (auto start = onShip(result, opening.shipRecord)) return *start;
  if (auto start = onPlanet(result, reference, useXyplan, opening.planetRecord)) return *start;
  // Reached when there is neither a ship nor a planet with a position; no record is set as the
  // origin.
  return ChartStart{starChartMiddle(reference, useXyplan), 0};
}

}  // namespace quellmar
