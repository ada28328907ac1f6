// A combat recording decoded and encoded through its field list, sides included.
#include "data/combat_record.hpp"

namespace quellmar {

CombatRecord decodeCombatRecord(Bytes bytes) {
  return decodeRecord<CombatRecord>(bytes);
}

void encodeCombatRecord(const CombatRecord& record, MutableBytes bytes) {
  encodeFields(record, bytes);
}

}  // namespace quellmar
