// Field-by-field decoding of the planet and starbase records from their stored bytes.
#include "data/planet_records.hpp"

namespace quellmar {

PlanetRecord decodePlanetRecord(Bytes bytes) {
  namespace at = planet_layout;
  PlanetRecord planet;
  planet.owner = readU16le(bytes, at::owner);
  planet.planetId = readU16le(bytes, at::planetId);
  planet.friendlyCode = readChars<3>(bytes, at::friendlyCode);
  planet.mines = readU16le(bytes, at::mines);
  planet.factories = readU16le(bytes, at::factories);
  planet.defense = readU16le(bytes, at::defense);
  planet.neutronium = readS32le(bytes, at::neutronium);
  planet.tritanium = readS32le(bytes, at::tritanium);
  planet.duranium = readS32le(bytes, at::duranium);
  planet.molybdenum = readS32le(bytes, at::molybdenum);
  planet.colonists = readS32le(bytes, at::colonists);
  planet.supplies = readS32le(bytes, at::supplies);
  planet.money = readS32le(bytes, at::money);
  planet.neutroniumPlus = readS32le(bytes, at::neutroniumPlus);
  planet.tritaniumPlus = readS32le(bytes, at::tritaniumPlus);
  planet.duraniumPlus = readS32le(bytes, at::duraniumPlus);
  planet.molybdenumPlus = readS32le(bytes, at::molybdenumPlus);
  planet.colonistTax = readU16le(bytes, at::colonistTax);
  planet.nativeTax = readU16le(bytes, at::nativeTax);
  planet.colonistHappiness = readU16le(bytes, at::colonistHappiness);
  planet.nativeHappiness = readU16le(bytes, at::nativeHappiness);
  planet.natives = readS32le(bytes, at::natives);
  planet.nativeRace = readU16le(bytes, at::nativeRace);
  planet.temperature = readU16le(bytes, at::temperature);
  return planet;
}

void encodePlanetRecord(const PlanetRecord& planet, MutableBytes bytes) {
  namespace at = planet_layout;
  writeU16le(bytes, at::owner, planet.owner);
  writeU16le(bytes, at::planetId, planet.planetId);
  writeChars(bytes, at::friendlyCode, planet.friendlyCode);
  writeU16le(bytes, at::mines, planet.mines);
  writeU16le(bytes, at::factories, planet.factories);
  writeU16le(bytes, at::defense, planet.defense);
  writeS32le(bytes, at::neutronium, planet.neutronium);
  writeS32le(bytes, at::tritanium, planet.tritanium);
  writeS32le(bytes, at::duranium, planet.duranium);
  writeS32le(bytes, at::molybdenum, planet.molybdenum);
  writeS32le(bytes, at::colonists, planet.colonists);
  writeS32le(bytes, at::supplies, planet.supplies);
  writeS32le(bytes, at::money, planet.money);
  writeS32le(bytes, at::neutroniumPlus, planet.neutroniumPlus);
  writeS32le(bytes, at::tritaniumPlus, planet.tritaniumPlus);
  writeS32le(bytes, at::duraniumPlus, planet.duraniumPlus);
  writeS32le(bytes, at::molybdenumPlus, planet.molybdenumPlus);
  writeU16le(bytes, at::colonistTax, planet.colonistTax);
  writeU16le(bytes, at::nativeTax, planet.nativeTax);
  writeU16le(bytes, at::colonistHappiness, planet.colonistHappiness);
  writeU16le(bytes, at::nativeHappiness, planet.nativeHappiness);
  writeS32le(bytes, at::natives, planet.natives);
  writeU16le(bytes, at::nativeRace, planet.nativeRace);
  writeU16le(bytes, at::temperature, planet.temperature);
}

StarbaseRecord decodeStarbaseRecord(Bytes bytes) {
  namespace at = starbase_layout;
  StarbaseRecord base;
  base.planetId = readU16le(bytes, at::planetId);
  base.owner = readU16le(bytes, at::owner);
  base.defense = readU16le(bytes, at::defense);
  base.damage = readU16le(bytes, at::damage);
  base.engineTech = readU16le(bytes, at::engineTech);
  base.hullTech = readU16le(bytes, at::hullTech);
  base.beamTech = readU16le(bytes, at::beamTech);
  base.torpedoTech = readU16le(bytes, at::torpedoTech);
  base.engineStorage = readWords<9>(bytes, at::engineStorage);
  base.hullStorage = readWords<20>(bytes, at::hullStorage);
  base.beamStorage = readWords<10>(bytes, at::beamStorage);
  base.torpedoStorage = readWords<10>(bytes, at::torpedoStorage);
  base.fighters = readU16le(bytes, at::fighters);
  return base;
}

void encodeStarbaseRecord(const StarbaseRecord& base, MutableBytes bytes) {
  namespace at = starbase_layout;
  writeU16le(bytes, at::planetId, base.planetId);
  writeU16le(bytes, at::owner, base.owner);
  writeU16le(bytes, at::defense, base.defense);
  writeU16le(bytes, at::damage, base.damage);
  writeU16le(bytes, at::engineTech, base.engineTech);
  writeU16le(bytes, at::hullTech, base.hullTech);
  writeU16le(bytes, at::beamTech, base.beamTech);
  writeU16le(bytes, at::torpedoTech, base.torpedoTech);
  writeWords(bytes, at::engineStorage, base.engineStorage);
  writeWords(bytes, at::hullStorage, base.hullStorage);
  writeWords(bytes, at::beamStorage, base.beamStorage);
  writeWords(bytes, at::torpedoStorage, base.torpedoStorage);
  writeU16le(bytes, at::fighters, base.fighters);
}

}  // namespace quellmar
