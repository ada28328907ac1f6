// The planet and starbase records decoded and encoded through their field lists.
#include "data/planet_records.hpp"

namespace quellmar {

PlanetRecord decodePlanetRecord(Bytes bytes) {
  return decodeRecord<PlanetRecord>(bytes);
}

void encodePlanetRecord(const PlanetRecord& planet, MutableBytes bytes) {
  encodeFields(planet, bytes);
}

StarbaseRecord decodeStarbaseRecord(Bytes bytes) {
  return decodeRecord<StarbaseRecord>(bytes);
}

void encodeStarbaseRecord(const StarbaseRecord& base, MutableBytes bytes) {
  encodeFields(base, bytes);
}

}  // namespace quellmar
