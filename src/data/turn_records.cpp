// The turn information with its score rows, a ship position and a message index
// entry, decoded and encoded through their field lists.
#include "data/turn_records.hpp"

namespace quellmar {

TurnInfo decodeTurnInfo(Bytes bytes) {
  return decodeRecord<TurnInfo>(bytes);
}

void encodeTurnInfo(const TurnInfo& info, MutableBytes bytes) {
  encodeFields(info, bytes);
}

void encodeShipPosition(const ShipPosition& position, MutableBytes bytes) {
  encodeFields(position, bytes);
}

void encodeMessageIndex(const MessageEntry& entry, MutableBytes bytes) {
  encodeFields(entry, bytes);
}

}  // namespace quellmar
