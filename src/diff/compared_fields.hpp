// The fields the comparison walks for each record kind: the raw fields under the
// export's names, then the values the viewer computes beside them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "diff/turn_diff.hpp"
#include "rules/star_chart_index.hpp"

namespace quellmar {

struct DiffContext {
  const ReferenceData& reference;
  const StarChartIndex* chart;  // null when no star chart is loaded
};

template <typename Record>
struct ComparedField {
  std::string_view name;
  FieldValue (*value)(const Record&, const DiffContext&);
  // Whether the value cannot differ, asked before it is computed; null: compare
  // the values themselves.
  bool (*same)(const Record&, const Record&) = nullptr;
};

template <typename Record>
struct FieldLists {
  // Whether every raw field is equal, tried first: most records do not change.
  bool (*sameRaw)(const Record&, const Record&);
  std::span<const ComparedField<Record>> raw;
  // Computed from the record and the reference files alone, so compared only
  // when a raw field differs.
  std::span<const ComparedField<Record>> derived;
};

FieldLists<ShipRecord> shipFields();
FieldLists<PlanetRecord> planetFields();
FieldLists<StarbaseRecord> starbaseFields();
FieldLists<TargetRecord> targetFields();
FieldLists<ScoreEntry> scoreFields();

// Every field whose value differs, raw fields first, in list order.
template <typename Record>
std::vector<FieldChange> changedFields(const FieldLists<Record>& fields, const Record& before,
                                       const Record& after, const DiffContext& context) {
  std::vector<FieldChange> changes;
  if (fields.sameRaw(before, after)) return changes;
  const auto compare = [&](const ComparedField<Record>& field) {
    if (field.same != nullptr && field.same(before, after)) return;
    FieldValue oldValue = field.value(before, context);
    FieldValue newValue = field.value(after, context);
    if (oldValue == newValue) return;
    if (changes.empty()) changes.reserve(8);
    changes.push_back({field.name, std::move(oldValue), std::move(newValue)});
  };
  for (const auto& field : fields.raw) compare(field);
  if (changes.empty()) return changes;
  for (const auto& field : fields.derived) compare(field);
  return changes;
}

}  // namespace quellmar
