// Helpers of the comparison's tests: the demo turn and the turn after it in
// memory, compared as quellmar-diff compares them.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "rules/turn_diff.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar::testing {

struct DemoPair {
  builder::DemoGame game = builder::makeDemoGame();
  std::unique_ptr<ResultData> next = builder::makeNextDemoTurn(*game.result);
  StartupSettings settings;

  TurnDiff compare() const {
    return compareTurns({*game.result, *next, *game.reference, settings, "turn1.rst", "turn2.rst"});
  }
};

// The change of `field` in the changed record `key`, or null.
inline const FieldChange* findChange(const SectionDiff& section, std::uint32_t key,
                                     std::string_view field) {
  for (const ChangedRecord& record : section.changed) {
    if (record.record.key != key) continue;
    for (const FieldChange& change : record.changes)
      if (change.field == field) return &change;
  }
  return nullptr;
}

inline std::vector<std::uint32_t> keysOf(const std::vector<RecordIdentity>& records) {
  std::vector<std::uint32_t> keys;
  for (const RecordIdentity& record : records) keys.push_back(record.key);
  return keys;
}

inline std::vector<std::uint32_t> keysOf(const std::vector<ChangedRecord>& records) {
  std::vector<std::uint32_t> keys;
  for (const ChangedRecord& record : records) keys.push_back(record.record.key);
  return keys;
}

}  // namespace quellmar::testing
