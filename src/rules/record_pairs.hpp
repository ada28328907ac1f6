// Which record of the old turn each record of the new turn is. Records are matched
// by their key (ship or target ID, planet number); several records with one key
// pair up in file order. A ship ID given to a ship of another hull is a new ship,
// and the old one is gone. The comparison of two turns and the pages' marks both
// match records here, so they always agree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "data/result_data.hpp"

namespace quellmar {

template <typename Record>
struct MatchRules {
  std::uint32_t (*key)(const Record&);
  bool (*sameThing)(const Record&, const Record&);  // false: the key was given anew
};

template <typename Record>
std::span<const Record> records(const std::array<Record, 500>& table, std::size_t count) {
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

}  // namespace quellmar
