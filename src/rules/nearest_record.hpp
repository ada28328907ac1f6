// Where a record goes when the turn stepped to lacks it: to the record of that
// turn nearest to where it was, so that the cursor stays in the same part of space.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quellmar {

struct PlacedRecord {
  std::uint16_t id = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The position (from 0) in `records` of the one nearest to (x, y), the lowest ID
// among equally near ones; none when `records` is empty.
std::optional<std::size_t> nearestRecord(std::span<const PlacedRecord> records, std::int32_t x,
                                         std::int32_t y);

}  // namespace quellmar
