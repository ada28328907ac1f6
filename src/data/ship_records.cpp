// The ship and target records decoded and encoded through their field lists.
#include "data/ship_records.hpp"

namespace quellmar {

void encodeShipRecord(const ShipRecord& ship, MutableBytes bytes) {
  encodeFields(ship, bytes);
}

void encodeTargetRecord(const TargetRecord& target, MutableBytes bytes) {
  encodeFields(target, bytes);
}

}  // namespace quellmar
