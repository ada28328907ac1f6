// How two turns are compared, record by record: which record of the old turn each
// record of the new turn is, and which of a pair's values differ. The comparison of
// whole turns (turn_diff) and the pages' record-by-record answers (turn_changes)
// both compare here, so they always agree.
//
// Records are matched by their key (ship or target ID, planet number); several
// records with one key pair up in file order. A ship ID given to a ship of another
// hull is a new ship, and the old one is gone. A pair's values are the raw fields
// of the record's field list, then the values computed beside them, both under the
// export's names.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "data/result_data.hpp"
#include "rules/computed_values.hpp"
#include "rules/field_value.hpp"

namespace quellmar {

struct FieldChange {
  std::string_view field;  // the export's key for the field
  FieldValue oldValue;
  FieldValue newValue;
  bool computed = false;  // a value computed from the record's fields, not stored
};

template <typename Record>
struct MatchRules {
  std::uint32_t (*key)(const Record&);
  bool (*sameThing)(const Record&, const Record&);  // false: the key was given anew
};

template <typename Record, std::size_t capacity>
std::span<const Record> records(const std::array<Record, capacity>& table, std::size_t count) {
  return std::span<const Record>(table.data(), std::min(count, table.size()));
}

// Positions 0 to n - 1 ordered by key, records of one key in file order.
template <typename Record, typename Key>
std::vector<std::uint32_t> orderByKey(std::span<const Record> list, Key key) {
  std::vector<std::uint32_t> order(list.size());
  std::iota(order.begin(), order.end(), 0u);
  const auto byKey = [&](std::uint32_t a, std::uint32_t b) { return key(list[a]) < key(list[b]); };
  // Turn files hold their records in key order; only another order is sorted.
  if (!std::is_sorted(order.begin(), order.end(), byKey))
    std::stable_sort(order.begin(), order.end(), byKey);
  return order;
}

// In key order: gone(old position) for a record the new turn lacks, added(new
// position) for one the old turn lacks, paired(old, new) for the same record.
template <typename Record, typename Gone, typename Added, typename Paired>
void pairRecords(std::span<const Record> before, std::span<const Record> after,
                 const MatchRules<Record>& rules, Gone gone, Added added, Paired paired) {
  const auto oldOrder = orderByKey(before, rules.key);
  const auto newOrder = orderByKey(after, rules.key);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < oldOrder.size() || j < newOrder.size()) {
    const Record* a = i < oldOrder.size() ? &before[oldOrder[i]] : nullptr;
    const Record* b = j < newOrder.size() ? &after[newOrder[j]] : nullptr;
    if (b == nullptr || (a != nullptr && rules.key(*a) < rules.key(*b))) {
      gone(oldOrder[i++]);
    } else if (a == nullptr || rules.key(*b) < rules.key(*a)) {
      added(newOrder[j++]);
    } else {
      if (rules.sameThing(*a, *b)) {
        paired(oldOrder[i], newOrder[j]);
      } else {
        gone(oldOrder[i]);
        added(newOrder[j]);
      }
      ++i;
      ++j;
    }
  }
}

template <typename Record>
bool sameHull(const Record& a, const Record& b) {
  return a.hullType == b.hullType;
}
template <typename Record>
bool anyRecord(const Record&, const Record&) {
  return true;
}

// Ships and targets: keyed by ID, the same thing while the hull is the same.
template <typename Record>
constexpr MatchRules<Record> hullMatch() {
  return {[](const Record& record) -> std::uint32_t { return record.id; }, sameHull<Record>};
}

// Planets and starbases: keyed by planet number.
template <typename Record>
constexpr MatchRules<Record> planetMatch() {
  return {[](const Record& planet) -> std::uint32_t { return planet.planetId; }, anyRecord<Record>};
}

// The values a pair is compared by.
template <typename Record>
struct FieldLists {
  // Whether every raw field is equal, tried first: most records do not change.
  bool (*sameRaw)(const Record&, const Record&);
  std::span<const ComputedField<Record>> raw;
  // Computed from the record and the reference files alone, so compared only
  // when a raw field differs.
  std::span<const ComputedField<Record>> derived;
};

FieldLists<ShipRecord> shipFields();
FieldLists<PlanetRecord> planetFields();
FieldLists<StarbaseRecord> starbaseFields();
FieldLists<TargetRecord> targetFields();
FieldLists<ScoreEntry> scoreFields();

// Every field whose value differs, raw fields first, in list order.
template <typename Record>
std::vector<FieldChange> changedFields(const FieldLists<Record>& fields, const Record& before,
                                       const Record& after, const ComputeContext& context) {
  std::vector<FieldChange> changes;
  if (fields.sameRaw(before, after)) return changes;
  const auto compare = [&](const ComputedField<Record>& field, bool computed) {
    if (field.sameInputs != nullptr && field.sameInputs(before, after)) return;
    FieldValue oldValue = field.value(before, context);
    FieldValue newValue = field.value(after, context);
    if (oldValue == newValue) return;
    changes.push_back({field.name, std::move(oldValue), std::move(newValue), computed});
  };
  for (const auto& field : fields.raw) compare(field, false);
  if (changes.empty()) return changes;
  for (const auto& field : fields.derived) compare(field, true);
  return changes;
}

}  // namespace quellmar
