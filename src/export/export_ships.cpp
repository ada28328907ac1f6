// Own ships and foreign ships in sight.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"
#include "rules/location_text.hpp"
#include "rules/mission_text.hpp"
#include "rules/ship_points.hpp"

namespace quellmar {

namespace {

// Where a point is in words; null after "ignore", when no star chart is loaded.
std::optional<std::string> chartText(const ExportContext& turn, std::int32_t x, std::int32_t y) {
  if (!turn.settings.useXyplan) return std::nullopt;
  return utf8Text(locationText(turn.reference, x, y));
}

}  // namespace

template <typename Sink>
void writeShip(Sink& sink, const ExportContext& turn, const ShipRecord& ship) {
  const ReferenceData& ref = turn.reference;
  openObject(sink, {});
  putNumber(sink, "id", ship.id);
  putNumber(sink, "owner", ship.owner);
  putText(sink, "friendlyCode", wholeText(ship.friendlyCode));
  putNumber(sink, "warp", ship.warp);
  putNumber(sink, "destinationDx", ship.destinationDx);
  putNumber(sink, "destinationDy", ship.destinationDy);
  putNumber(sink, "x", ship.x);
  putNumber(sink, "y", ship.y);
  putNumber(sink, "engineType", ship.engineType);
  putNumber(sink, "hullType", ship.hullType);
  putNumber(sink, "beamType", ship.beamType);
  putNumber(sink, "beamCount", ship.beamCount);
  putNumber(sink, "fighterBays", ship.fighterBays);
  putNumber(sink, "torpedoType", ship.torpedoType);
  putNumber(sink, "ammunition", ship.ammunition);
  putNumber(sink, "launcherCount", ship.launcherCount);
  putNumber(sink, "mission", ship.mission);
  putNumber(sink, "towTarget", ship.towTarget);
  putNumber(sink, "damage", ship.damage);
  putNumber(sink, "clans", ship.clans);
  putText(sink, "name", trimmedText(ship.name));
  putNumber(sink, "neutronium", ship.neutronium);
  putNumber(sink, "tritanium", ship.tritanium);
  putNumber(sink, "duranium", ship.duranium);
  putNumber(sink, "molybdenum", ship.molybdenum);
  putNumber(sink, "supplies", ship.supplies);
  putNumber(sink, "interceptTarget", ship.interceptTarget);
  putNumber(sink, "mc", ship.mc);

  putText(sink, "hullName", entryName(findHull(ref, ship.hullType)));
  putText(sink, "engineName", entryName(findEngine(ref, ship.engineType)));
  // The types are looked up only where the ship carries the part. Bays take
  // precedence, as on the page: a carrier shows no torpedo, whatever tubes it has.
  putText(sink, "beamName", entryName(ship.beamCount > 0 ? findBeam(ref, ship.beamType) : nullptr));
  const bool torpedoes = ship.fighterBays == 0 && ship.launcherCount > 0;
  putText(sink, "torpedoName", entryName(torpedoes ? findTorpedo(ref, ship.torpedoType) : nullptr));
  putText(sink, "missionText",
          utf8Text(missionText(ship.mission, ship.interceptTarget, ship.towTarget, ship.owner)));
  putNumber(sink, "shipPointScore", shipPointScore(ref, ship));
  putNumber(sink, "shipUsedPoints", shipUsedPoints(ref, ship));
  // Formed without wrapping, as the viewer forms them.
  const std::int32_t destinationX = std::int32_t{ship.x} + ship.destinationDx;
  const std::int32_t destinationY = std::int32_t{ship.y} + ship.destinationDy;
  putNumber(sink, "destinationX", destinationX);
  putNumber(sink, "destinationY", destinationY);
  putText(sink, "location", chartText(turn, ship.x, ship.y));
  putText(sink, "destinationLocation", chartText(turn, destinationX, destinationY));
  closeObject(sink);
}

template <typename Sink>
void writeTarget(Sink& sink, const ExportContext& turn, const TargetRecord& target) {
  const ReferenceData& ref = turn.reference;
  openObject(sink, {});
  putNumber(sink, "id", target.id);
  putNumber(sink, "owner", target.owner);
  putNumber(sink, "warp", target.warp);
  putNumber(sink, "x", target.x);
  putNumber(sink, "y", target.y);
  putNumber(sink, "hullType", target.hullType);
  if (target.course == unknownCourse) {
    putNull(sink, "course");
  } else {
    putNumber(sink, "course", target.course);
  }
  putText(sink, "name", trimmedText(target.name));

  putText(sink, "ownerName", raceNameText(ref, target.owner));
  putText(sink, "hullName", entryName(findHull(ref, target.hullType)));
  const ShipPosition* position = findShipPosition(turn.result, target.id);
  if (position != nullptr) {
    putNumber(sink, "mass", position->mass);
  } else {
    putNull(sink, "mass");
  }
  putText(sink, "location", chartText(turn, target.x, target.y));
  closeObject(sink);
}

template void writeShip(JsonSink&, const ExportContext&, const ShipRecord&);
template void writeShip(CsvSink&, const ExportContext&, const ShipRecord&);
template void writeTarget(JsonSink&, const ExportContext&, const TargetRecord&);
template void writeTarget(CsvSink&, const ExportContext&, const TargetRecord&);

}  // namespace quellmar
