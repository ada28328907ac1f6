/*
 * Scans the records once, keeping the position of the best so far and comparing squared distances,
 * which order as the distances do.
 */
#include "rules/nearest_record.hpp"

namespace quellmar {

std::optional<std::size_t> nearestRecord(std::span<const PlacedRecord> records, std::int32_t x,
                                         std::int32_t y) {
  std::optional<std::size_t> best;
  std::int64_t bestDistance = 0;
  for (std::size_t n = 0; n < records.size(); ++n) {
    const std::int64_t dx = std::int64_t{records[n].x} - x;
    const std::int64_t dy = std::int64_t{records[n].y} - y;
    const std::int64_t distance = dx * dx + dy * dy;
    // The first record is taken at any distance, so a non-empty span always gives a result.
    if (!best || distance < bestDistance ||
        (distance == bestDistance && records[n].id < records[*best].id)) {
      best = n;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace quellmar
