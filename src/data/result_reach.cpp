// The reach of each section is its position plus the most its count can span, so a
// table of zeros (a device that gives only zeros) wants nothing beyond itself.
#include "data/result_reach.hpp"

#include <algorithm>
#include <cstdint>

#include "data/result_data.hpp"

namespace quellmar {
namespace {

// The most each section can span from its position, in section-table order.
constexpr std::size_t sectionExtent[sectionTableEntries] = {
    2 + shipCapacity * ship_layout::size,
    2 + targetCapacity* target_layout::size,
    2 + planetCapacity* planet_layout::size,
    2 + starbaseCapacity* starbase_layout::size,
    2 + messageCapacity* message_entry_layout::size,
    ship_position_layout::count* ship_position_layout::size,
    turn_info_layout::size,
    2 + combatCapacity* combat_layout::size,
};

// One past the last byte of `extent` bytes at 1-based `position`; a position before
// the file reaches nothing, as reading there fails first.
std::size_t reachFrom(std::int32_t position, std::size_t extent) {
  return position < 1 ? 0 : static_cast<std::size_t>(position) - 1 + extent;
}

// The texts of the entries of the message index that lie in `bytes`.
std::size_t messageTextReach(Bytes bytes) {
  const std::int32_t position = readS32le(bytes, 4 * messageTableEntry);
  if (position < 1 || static_cast<std::size_t>(position) - 1 > bytes.size()) return 0;
  std::size_t offset = static_cast<std::size_t>(position) - 1;
  if (bytes.size() - offset < 2) return 0;
  const std::size_t count = std::min<std::size_t>(readU16le(bytes, offset), messageCapacity);
  offset += 2;
  std::size_t reach = 0;
  MessageEntry entry;  // only its index fields are decoded, one entry after another
  for (std::size_t n = 0; n < count && bytes.size() - offset >= message_entry_layout::size;
       ++n, offset += message_entry_layout::size) {
    decodeFields(bytes.subspan(offset), entry);
    const std::size_t length = std::min<std::size_t>(entry.length, messageTextCapacity);
    reach = std::max(reach, reachFrom(entry.position, length));
  }
  return reach;
}

}  // namespace

std::size_t resultBytesWanted(Bytes bytes) {
  if (bytes.size() < sectionTableSize) return sectionTableSize;
  std::size_t reach = sectionTableSize;
  for (std::size_t s = 0; s < sectionTableEntries; ++s)
    reach = std::max(reach, reachFrom(readS32le(bytes, 4 * s), sectionExtent[s]));
  return std::max(reach, messageTextReach(bytes));
}

}  // namespace quellmar
