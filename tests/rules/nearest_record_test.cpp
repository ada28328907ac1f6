// The record a step lands on when the other turn lacks the one on screen.
#include "rules/nearest_record.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quellmar {
namespace {

// A search from the spot x, y among records given as ID, x and y. The expected value is a position
// in the list, not an ID, and is empty when the list is.
struct NearestCase {
  const char* what;
  std::vector<PlacedRecord> records;
  std::int32_t x;
  std::int32_t y;
  std::optional<std::size_t> expected;
};

TEST(NearestRecord, TakesTheNearestAndOnTiesTheLowestId) {
  // At 1007,1007 the straight distance is 9.9, less than 10, though the steps along the axes add
  // up to 14. Across the whole chart the squares sum to 8,589,672,450, more than 32 bits hold.
  const NearestCase cases[] = {
      {"none to go to", {}, 1000, 1000, std::nullopt},
      {"the only one, however far", {{7, 3000, 3000}}, 0, 0, 0},
      {"the nearer of two", {{1, 1000, 1100}, {2, 1000, 1010}}, 1000, 1000, 1},
      {"straight-line distance, not steps along the axes",
       {{1, 1010, 1000}, {2, 1007, 1007}},
       1000,
       1000,
       1},
      {"one at the very spot", {{4, 999, 1000}, {9, 1000, 1000}}, 1000, 1000, 1},
      {"equally near: the lowest ID, not the first listed",
       {{30, 1010, 1000}, {12, 990, 1000}, {20, 1000, 1010}},
       1000,
       1000,
       1},
      {"the whole chart apart does not overflow", {{5, 0, 0}, {6, 65535, 65535}}, 65535, 65535, 1},
  };
  for (const NearestCase& c : cases)
    EXPECT_EQ(nearestRecord(c.records, c.x, c.y), c.expected) << c.what;
}

}  // namespace
}  // namespace quellmar
