// Own ships and foreign ships in sight.
#include "data/reference_lookup.hpp"
#include "export/export_sections.hpp"

namespace quellmar {

Json shipJson(const ExportContext& turn, const ShipRecord& ship) {
  const ReferenceData& ref = turn.reference;
  Json json;
  json["id"] = ship.id;
  json["owner"] = ship.owner;
  json["friendlyCode"] = wholeText(ship.friendlyCode);
  json["warp"] = ship.warp;
  json["destinationDx"] = ship.destinationDx;
  json["destinationDy"] = ship.destinationDy;
  json["x"] = ship.x;
  json["y"] = ship.y;
  json["engineType"] = ship.engineType;
  json["hullType"] = ship.hullType;
  json["beamType"] = ship.beamType;
  json["beamCount"] = ship.beamCount;
  json["fighterBays"] = ship.fighterBays;
  json["torpedoType"] = ship.torpedoType;
  json["ammunition"] = ship.ammunition;
  json["launcherCount"] = ship.launcherCount;
  json["mission"] = ship.mission;
  json["towTarget"] = ship.towTarget;
  json["damage"] = ship.damage;
  json["clans"] = ship.clans;
  json["name"] = trimmedText(ship.name);
  json["neutronium"] = ship.neutronium;
  json["tritanium"] = ship.tritanium;
  json["duranium"] = ship.duranium;
  json["molybdenum"] = ship.molybdenum;
  json["supplies"] = ship.supplies;
  json["interceptTarget"] = ship.interceptTarget;
  json["mc"] = ship.mc;

  const HullSpec* hull = findHull(ref, ship.hullType);
  json["hullName"] = entryName(hull);
  // The types are looked up only where the ship carries the part.
  const BeamSpec* beam = ship.beamCount > 0 ? findBeam(ref, ship.beamType) : nullptr;
  json["beamName"] = entryName(beam);
  const TorpSpec* torpedo = ship.launcherCount > 0 ? findTorpedo(ref, ship.torpedoType) : nullptr;
  json["torpedoName"] = entryName(torpedo);
  // Formed without wrapping, as the viewer forms them.
  json["destinationX"] = static_cast<std::int32_t>(ship.x) + ship.destinationDx;
  json["destinationY"] = static_cast<std::int32_t>(ship.y) + ship.destinationDy;
  return json;
}

Json targetJson(const ExportContext& turn, const TargetRecord& target) {
  const ReferenceData& ref = turn.reference;
  Json json;
  json["id"] = target.id;
  json["owner"] = target.owner;
  json["warp"] = target.warp;
  json["x"] = target.x;
  json["y"] = target.y;
  json["hullType"] = target.hullType;
  json["course"] = target.course == unknownCourse ? Json(nullptr) : Json(target.course);
  json["name"] = trimmedText(target.name);

  json["ownerName"] = raceNameText(ref, target.owner);
  const HullSpec* hull = findHull(ref, target.hullType);
  json["hullName"] = entryName(hull);
  const ShipPosition* position = findShipPosition(turn.result, target.id);
  json["mass"] = position != nullptr ? Json(position->mass) : Json(nullptr);
  return json;
}

}  // namespace quellmar
