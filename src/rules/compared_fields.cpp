/*
 * Builds, at compile time, a table of raw fields for each record kind from its `RecordFields`
 * list, and pairs it with the computed fields for the comparison. Each table entry carries two
 * functions made for one field: `listedValue` reads it as an export value, `listedSame` compares
 * the stored members. `changedFields` asks the whole-record test first, and these entries only if
 * it fails.
 */
#include "rules/compared_fields.hpp"

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "rules/cp437.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

// The raw fields straight from each record's field list, under the export's names
// and with the export's value types: a name trimmed, a code whole, a course the game
// does not know null.
template <typename Record, std::size_t I>
FieldValue listedValue(const Record& record, const ComputeContext&) {
  const auto& field = std::get<I>(RecordFields<Record>::list);
  const auto& member = record.*field.member;
  using Member = std::remove_cvref_t<decltype(member)>;
  // Integers must be sorted out first, as they have no `value_type` for the next branch to name.
  if constexpr (std::is_integral_v<Member>) {
    const auto number = static_cast<std::int64_t>(member);
    // Only fields marked with this form turn 0xFFFF into null; in others it stays the number
    // 65535.
    if (field.info.form == FieldForm::unknownWhenAllOnes && number == 0xFFFF) return {};
    return number;
  } else if constexpr (std::is_same_v<typename Member::value_type, char>) {
    if (field.info.form == FieldForm::trimmed)
      return utf8FromCp437(trimmedName(std::string_view(member.data(), member.size())));
    return utf8FromCp437(std::string_view(member.data(), member.size()));
  } else {
    return std::vector<std::uint16_t>(member.begin(), member.end());
  }
}

// Compares stored bytes, not export values. Names that differ only in what trimming removes are
// unequal here, yet `changedFields` then finds their values equal and reports no change.
template <typename Record, std::size_t I>
bool listedSame(const Record& a, const Record& b) {
  const auto& field = std::get<I>(RecordFields<Record>::list);
  return a.*field.member == b.*field.member;
}

// Every field of the list at once, unrolled: no call per field.
template <typename Record>
bool sameListedFields(const Record& a, const Record& b) {
  return std::apply(
      [&](const auto&... field) { return ((a.*field.member == b.*field.member) && ...); },
      RecordFields<Record>::list);
}

// The index is a template argument because the table holds plain function pointers, which cannot
// carry a field number. Entries keep the order of the list.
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
// The tables live as long as the program, which the spans returned below depend on, since those
// only point at them.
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
// Starbases have no computed fields: the empty last span makes the comparison stop after the raw
// ones.
FieldLists<StarbaseRecord> starbaseFields() {
  return {sameListedFields<StarbaseRecord>, starbaseRaw, {}};
}
FieldLists<TargetRecord> targetFields() {
  return {sameListedFields<TargetRecord>, targetRaw, targetComputedFields()};
}
FieldLists<ScoreEntry> scoreFields() {
  return {sameListedFields<ScoreEntry>, scoreRaw, scoreComputedFields()};
}

}  // namespace quellmar
