// Field-by-field decoding of a combat recording and its two sides.
#include "data/combat_record.hpp"

namespace quellmar {
namespace {

std::size_t sideOffset(std::size_t side) {
  return combat_layout::sides + side * combat_layout::sideSize;
}

CombatSide decodeSide(Bytes bytes, std::size_t base) {
  namespace at = combat_layout::side;
  CombatSide side;
  side.name = readChars<20>(bytes, base + at::name);
  side.damage = readU16le(bytes, base + at::damage);
  side.crew = readU16le(bytes, base + at::crew);
  side.owner = readU16le(bytes, base + at::owner);
  side.beamType = readU16le(bytes, base + at::beamType);
  side.beamCount = readU16le(bytes, base + at::beamCount);
  side.fighterBays = readU16le(bytes, base + at::fighterBays);
  side.torpedoType = readU16le(bytes, base + at::torpedoType);
  side.ammunition = readU16le(bytes, base + at::ammunition);
  side.launcherCount = readU16le(bytes, base + at::launcherCount);
  return side;
}

void encodeSide(const CombatSide& side, MutableBytes bytes, std::size_t base) {
  namespace at = combat_layout::side;
  writeChars(bytes, base + at::name, side.name);
  writeU16le(bytes, base + at::damage, side.damage);
  writeU16le(bytes, base + at::crew, side.crew);
  writeU16le(bytes, base + at::owner, side.owner);
  writeU16le(bytes, base + at::beamType, side.beamType);
  writeU16le(bytes, base + at::beamCount, side.beamCount);
  writeU16le(bytes, base + at::fighterBays, side.fighterBays);
  writeU16le(bytes, base + at::torpedoType, side.torpedoType);
  writeU16le(bytes, base + at::ammunition, side.ammunition);
  writeU16le(bytes, base + at::launcherCount, side.launcherCount);
}

}  // namespace

CombatRecord decodeCombatRecord(Bytes bytes) {
  namespace at = combat_layout;
  CombatRecord record;
  record.randomSeed = readU16le(bytes, at::randomSeed);
  record.isPlanet = readWords<2>(bytes, at::isPlanet);
  record.combatMass = readWords<2>(bytes, at::combatMass);
  record.shieldPower = readWords<2>(bytes, at::shieldPower);
  for (std::size_t s = 0; s < 2; ++s) record.sides[s] = decodeSide(bytes, sideOffset(s));
  return record;
}

void encodeCombatRecord(const CombatRecord& record, MutableBytes bytes) {
  namespace at = combat_layout;
  writeU16le(bytes, at::randomSeed, record.randomSeed);
  writeWords(bytes, at::isPlanet, record.isPlanet);
  writeWords(bytes, at::combatMass, record.combatMass);
  writeWords(bytes, at::shieldPower, record.shieldPower);
  for (std::size_t s = 0; s < 2; ++s) encodeSide(record.sides[s], bytes, sideOffset(s));
}

}  // namespace quellmar
