// The fields the comparison walks for each record kind: the raw fields of the
// record's field list, then the values computed beside them, both under the
// export's names.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/result_data.hpp"
#include "rules/computed_values.hpp"
#include "rules/turn_diff.hpp"

namespace quellmar {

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
    if (changes.empty()) changes.reserve(8);
    changes.push_back({field.name, std::move(oldValue), std::move(newValue), computed});
  };
  for (const auto& field : fields.raw) compare(field, false);
  if (changes.empty()) return changes;
  for (const auto& field : fields.derived) compare(field, true);
  return changes;
}

}  // namespace quellmar
