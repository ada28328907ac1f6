// A combat recording decoded and encoded through its field list, sides included.
#include "data/combat_record.hpp"

namespace quellmar {

void encodeCombatRecord(const CombatRecord& record, MutableBytes bytes) {
  encodeFields(record, bytes);
}

}  // namespace quellmar
