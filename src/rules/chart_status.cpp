#include "rules/chart_status.hpp"

#include "data/reference_lookup.hpp"
#include "rules/chart_travel.hpp"
#include "rules/text.hpp"

namespace quellmar {
namespace {

std::string trimmed(const BoundedText& field) {
  return trimName(field).str();
}

std::string objectText(const ChartObject& object, const ResultData& result,
                       const ReferenceData& reference) {
  const std::string number = std::to_string(object.number);
  switch (object.kind) {
    case ChartObjectKind::planet:
    case ChartObjectKind::ownPlanet:
    case ChartObjectKind::ownStarbasePlanet:
      return trimmed(nameOrMarker(findPlanetName(reference, object.number), object.number)) + " (" +
             number + ")";
    case ChartObjectKind::ownShip: {
      const ShipRecord* ship = entryOrNull(result.shipRecords, object.number);
      if (ship == nullptr) break;
      return trimmed(fieldText(ship->name)) + " (ID " + std::to_string(ship->id) + ")";
    }
    case ChartObjectKind::target: {
      const TargetRecord* target = entryOrNull(result.targetRecords, object.number);
      if (target == nullptr) break;
      return trimmed(fieldText(target->name)) + " (ID " + std::to_string(target->id) + ", " +
             trimmed(raceName(reference, target->owner)) + ")";
    }
  }
  return "?" + number;
}

// The cursor's cell as a box of game coordinates, for testing many points.
struct CursorBox {
  std::int64_t left, right, bottom, top;  // x from left below right, y above bottom up to top
  explicit CursorBox(const ChartView& view) {
    const std::int64_t width = columnWidth(view.zoomStep);
    left = view.cursor.x - width / 2;
    right = left + width;
    bottom = view.cursor.y - width;
    top = view.cursor.y + width;
  }
  bool holds(ChartPoint point) const {
    return point.x >= left && point.x < right && point.y > bottom && point.y <= top;
  }
};

}  // namespace

std::string chartStatusText(const ChartView& view, const ChartObjects& objects,
                            const ResultData& result, const ReferenceData& reference,
                            std::uint16_t fromShip) {
  std::string text =
      "(" + std::to_string(view.cursor.x) + "," + std::to_string(view.cursor.y) + ")";
  if (!objects.starChartLoaded) text += std::string("  ") + noStarChartText;
  const char* separator = "  ";
  const CursorBox box(view);
  for (const ChartObject& object : objects.items) {
    if (!box.holds(object.point)) continue;
    text += separator + objectText(object, result, reference);
    separator = "; ";
  }
  if (const ShipRecord* ship =
          fromShip <= result.shipCount ? entryOrNull(result.shipRecords, fromShip) : nullptr) {
    text += "  " + travelText({ship->x, ship->y}, view.cursor, ship->warp);
  }
  return text;
}

std::optional<ChartSelection> chartSelection(const ChartView& view, const ChartObjects& objects) {
  const CursorBox box(view);
  for (const ChartObject& object : objects.items) {
    if (!box.holds(object.point)) continue;
    if (object.kind == ChartObjectKind::ownShip) return ChartSelection{true, object.number};
    if (object.planetRecord != 0) return ChartSelection{false, object.planetRecord};
  }
  return std::nullopt;
}

}  // namespace quellmar
