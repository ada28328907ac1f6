// Field-by-field decoding of the ship and target records from their stored bytes.
#include "data/ship_records.hpp"

namespace quellmar {

ShipRecord decodeShipRecord(Bytes bytes) {
  namespace at = ship_layout;
  ShipRecord ship;
  ship.id = readU16le(bytes, at::id);
  ship.owner = readU16le(bytes, at::owner);
  ship.friendlyCode = readChars<3>(bytes, at::friendlyCode);
  ship.warp = readU16le(bytes, at::warp);
  ship.destinationDx = readS16le(bytes, at::destinationDx);
  ship.destinationDy = readS16le(bytes, at::destinationDy);
  ship.x = readU16le(bytes, at::x);
  ship.y = readU16le(bytes, at::y);
  ship.engineType = readU16le(bytes, at::engineType);
  ship.hullType = readU16le(bytes, at::hullType);
  ship.beamType = readU16le(bytes, at::beamType);
  ship.beamCount = readU16le(bytes, at::beamCount);
  ship.fighterBays = readU16le(bytes, at::fighterBays);
  ship.torpedoType = readU16le(bytes, at::torpedoType);
  ship.ammunition = readU16le(bytes, at::ammunition);
  ship.launcherCount = readU16le(bytes, at::launcherCount);
  ship.mission = readU16le(bytes, at::mission);
  ship.towTarget = readU16le(bytes, at::towTarget);
  ship.damage = readU16le(bytes, at::damage);
  ship.clans = readU16le(bytes, at::clans);
  ship.name = readChars<20>(bytes, at::name);
  ship.neutronium = readU16le(bytes, at::neutronium);
  ship.tritanium = readU16le(bytes, at::tritanium);
  ship.duranium = readU16le(bytes, at::duranium);
  ship.molybdenum = readU16le(bytes, at::molybdenum);
  ship.supplies = readU16le(bytes, at::supplies);
  ship.interceptTarget = readU16le(bytes, at::interceptTarget);
  ship.mc = readU16le(bytes, at::mc);
  return ship;
}

void encodeShipRecord(const ShipRecord& ship, MutableBytes bytes) {
  namespace at = ship_layout;
  writeU16le(bytes, at::id, ship.id);
  writeU16le(bytes, at::owner, ship.owner);
  writeChars(bytes, at::friendlyCode, ship.friendlyCode);
  writeU16le(bytes, at::warp, ship.warp);
  writeU16le(bytes, at::destinationDx, static_cast<std::uint16_t>(ship.destinationDx));
  writeU16le(bytes, at::destinationDy, static_cast<std::uint16_t>(ship.destinationDy));
  writeU16le(bytes, at::x, ship.x);
  writeU16le(bytes, at::y, ship.y);
  writeU16le(bytes, at::engineType, ship.engineType);
  writeU16le(bytes, at::hullType, ship.hullType);
  writeU16le(bytes, at::beamType, ship.beamType);
  writeU16le(bytes, at::beamCount, ship.beamCount);
  writeU16le(bytes, at::fighterBays, ship.fighterBays);
  writeU16le(bytes, at::torpedoType, ship.torpedoType);
  writeU16le(bytes, at::ammunition, ship.ammunition);
  writeU16le(bytes, at::launcherCount, ship.launcherCount);
  writeU16le(bytes, at::mission, ship.mission);
  writeU16le(bytes, at::towTarget, ship.towTarget);
  writeU16le(bytes, at::damage, ship.damage);
  writeU16le(bytes, at::clans, ship.clans);
  writeChars(bytes, at::name, ship.name);
  writeU16le(bytes, at::neutronium, ship.neutronium);
  writeU16le(bytes, at::tritanium, ship.tritanium);
  writeU16le(bytes, at::duranium, ship.duranium);
  writeU16le(bytes, at::molybdenum, ship.molybdenum);
  writeU16le(bytes, at::supplies, ship.supplies);
  writeU16le(bytes, at::interceptTarget, ship.interceptTarget);
  writeU16le(bytes, at::mc, ship.mc);
}

TargetRecord decodeTargetRecord(Bytes bytes) {
  namespace at = target_layout;
  TargetRecord target;
  target.id = readU16le(bytes, at::id);
  target.owner = readU16le(bytes, at::owner);
  target.warp = readU16le(bytes, at::warp);
  target.x = readU16le(bytes, at::x);
  target.y = readU16le(bytes, at::y);
  target.hullType = readU16le(bytes, at::hullType);
  target.course = readU16le(bytes, at::course);
  target.name = readChars<20>(bytes, at::name);
  return target;
}

void encodeTargetRecord(const TargetRecord& target, MutableBytes bytes) {
  namespace at = target_layout;
  writeU16le(bytes, at::id, target.id);
  writeU16le(bytes, at::owner, target.owner);
  writeU16le(bytes, at::warp, target.warp);
  writeU16le(bytes, at::x, target.x);
  writeU16le(bytes, at::y, target.y);
  writeU16le(bytes, at::hullType, target.hullType);
  writeU16le(bytes, at::course, target.course);
  writeChars(bytes, at::name, target.name);
}

}  // namespace quellmar
