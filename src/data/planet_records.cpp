// The planet and starbase records decoded and encoded through their field lists.
#include "data/planet_records.hpp"

namespace quellmar {

void encodePlanetRecord(const PlanetRecord& planet, MutableBytes bytes) {
  encodeFields(planet, bytes);
}

void encodeStarbaseRecord(const StarbaseRecord& base, MutableBytes bytes) {
  encodeFields(base, bytes);
}

}  // namespace quellmar
