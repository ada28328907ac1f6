// The ship and target records decoded and encoded through their field lists.
#include "data/ship_records.hpp"

namespace quellmar {

ShipRecord decodeShipRecord(Bytes bytes) {
  return decodeRecord<ShipRecord>(bytes);
}

void encodeShipRecord(const ShipRecord& ship, MutableBytes bytes) {
  encodeFields(ship, bytes);
}

TargetRecord decodeTargetRecord(Bytes bytes) {
  return decodeRecord<TargetRecord>(bytes);
}

void encodeTargetRecord(const TargetRecord& target, MutableBytes bytes) {
  encodeFields(target, bytes);
}

}  // namespace quellmar
