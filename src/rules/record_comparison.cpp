/*
 * Gives the turn comparison its tables of fields, one set per record type. Each raw table is built
 * at compile time from the record's own field list, so it holds the same fields in the same order;
 * the computed values are only joined on. changedFields asks the all-fields test first and walks
 * the tables only when that finds a difference.
 */
#include "rules/record_comparison.hpp"

#include <array>
#include <tuple>
#include <utility>

#include "rules/field_value.hpp"

namespace quellmar {

namespace {

// The raw fields straight from each record's field list, under the export's names
// and with the export's values.
template <typename Record, std::size_t I>
FieldValue listedValue(const Record& record, const ComputeContext&) {
  // The field's index is a template argument, so each field has a function of its own that fits a
  // plain function pointer.
  return rawFieldValue(viewOfField(record, std::get<I>(RecordFields<Record>::list)));
}

template <typename Record, std::size_t I>
bool listedSame(const Record& a, const Record& b) {
  const auto& field = std::get<I>(RecordFields<Record>::list);
  return a.*field.member == b.*field.member;
}

// Every field of the list at once, unrolled: no call per field.
template <typename Record>
bool sameListedFields(const Record& a, const Record& b) {
  // The fold stops at the first difference.
  return std::apply(
      [&](const auto&... field) { return ((a.*field.member == b.*field.member) && ...); },
      RecordFields<Record>::list);
}

template <typename Record, std::size_t... I>
constexpr auto listedFields(std::index_sequence<I...>) {
  return std::array{ComputedField<Record>{std::get<I>(RecordFields<Record>::list).info.name,
                                          std::get<I>(RecordFields<Record>::list).info.unit,
                                          std::get<I>(RecordFields<Record>::list).info.description,
                                          listedValue<Record, I>, listedSame<Record, I>}...};
}

template <typename Record>
constexpr auto listedFields() {
  constexpr std::size_t count = std::tuple_size_v<decltype(RecordFields<Record>::list)>;
  return listedFields<Record>(std::make_index_sequence<count>{});
}

using S = ShipRecord;
// These tables live as long as the program, because the FieldLists handed out below hold spans
// into them, not copies.
constexpr auto shipRaw = listedFields<S>();
using P = PlanetRecord;
constexpr auto planetRaw = listedFields<P>();
using B = StarbaseRecord;
constexpr auto starbaseRaw = listedFields<B>();
using T = TargetRecord;
constexpr auto targetRaw = listedFields<T>();
using E = ScoreEntry;
constexpr auto scoreRaw = listedFields<E>();

}  // namespace

FieldLists<ShipRecord> shipFields() {
  return {sameListedFields<ShipRecord>, shipRaw, shipComputedFields()};
}
FieldLists<PlanetRecord> planetFields() {
  return {sameListedFields<PlanetRecord>, planetRaw, planetComputedFields()};
}
FieldLists<StarbaseRecord> starbaseFields() {
  // No computed values: a starbase's changes are its raw fields alone.
  return {sameListedFields<StarbaseRecord>, starbaseRaw, {}};
}
FieldLists<TargetRecord> targetFields() {
  return {sameListedFields<TargetRecord>, targetRaw, targetComputedFields()};
}
FieldLists<ScoreEntry> scoreFields() {
  return {sameListedFields<ScoreEntry>, scoreRaw, scoreComputedFields()};
}

}  // namespace quellmar
