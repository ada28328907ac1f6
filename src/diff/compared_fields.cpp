/*
 * Builds, for each record kind, the tables of names and functions that changedFields walks. The
 * raw tables are generated from the record's field list, with one value function and one equality
 * function per entry; the derived tables are written by hand and call the rules functions. Where
 * an entry has an equality test, it is asked first, so that text is formed only when its inputs
 * differ. The tables have static storage, which lets the returned lists refer to them without
 * owning them.
 */
#include "diff/compared_fields.hpp"

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "export/cp437.hpp"
#include "rules/location_text.hpp"
#include "rules/mission_text.hpp"
#include "rules/planet_formulas.hpp"
#include "rules/score_table.hpp"
#include "rules/ship_points.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

// The raw fields straight from each record's field list, under the export's names
// and with the export's value types: a name trimmed, a code whole, a course the game
// does not know null.
template <typename Record, std::size_t I>
FieldValue listedValue(const Record& record, const DiffContext&) {
  const auto& field = std::get<I>(RecordFields<Record>::list);
  const auto& member = record.*field.member;
  using Member = std::remove_cvref_t<decltype(member)>;
  // Integers must be handled first: they have no value_type, and the next condition is not
  // instantiated for them because this branch discards it.
  if constexpr (std::is_integral_v<Member>) {
    const auto number = static_cast<std::int64_t>(member);
    // Relies on the member being unsigned: 65535 widens to 0xFFFF, while a signed 16-bit member
    // with all bits set would widen to -1 and come out as a number.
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

template <typename Record, std::size_t I>
bool listedSame(const Record& a, const Record& b) {
  const auto& field = std::get<I>(RecordFields<Record>::list);
  // Compares stored bytes, so false does not prove a change: two names that differ only in bytes
  // that trimming drops are found equal afterwards, by value.
  return a.*field.member == b.*field.member;
}

// Every field of the list at once, unrolled: no call per field.
template <typename Record>
bool sameListedFields(const Record& a, const Record& b) {
  // changedFields stops at once when this is true, so a derived value that rested on an unlisted
  // member could change without being reported.
  return std::apply(
      [&](const auto&... field) { return ((a.*field.member == b.*field.member) && ...); },
      RecordFields<Record>::list);
}

template <typename Record, std::size_t... I>
constexpr auto listedFields(std::index_sequence<I...>) {
  return std::array{ComparedField<Record>{std::get<I>(RecordFields<Record>::list).info.name,
                                          listedValue<Record, I>, listedSame<Record, I>}...};
}

template <typename Record>
constexpr auto listedFields() {
  constexpr std::size_t count = std::tuple_size_v<decltype(RecordFields<Record>::list)>;
  return listedFields<Record>(std::make_index_sequence<count>{});
}

// Where a point is in words; null when no star chart is loaded.
FieldValue chartText(const DiffContext& context, std::int32_t x, std::int32_t y) {
  // Both records then give null, so no location is reported as changed.
  if (context.chart == nullptr) return {};
  const NearestPlanet nearest = nearestPlanet(context.reference, *context.chart, x, y);
  return utf8FromCp437(locationText(context.reference, x, y, nearest).view());
}

using S = ShipRecord;
constexpr auto shipRaw = listedFields<S>();

bool sameMission(const S& a, const S& b) {
  // Tests exactly the arguments missionText is given; an argument added there needs a comparison
  // here, or a changed text goes unreported.
  return a.mission == b.mission && a.interceptTarget == b.interceptTarget &&
         a.towTarget == b.towTarget && a.owner == b.owner;
}
bool samePosition(const S& a, const S& b) {
  return a.x == b.x && a.y == b.y;
}
// A ship under way can keep its destination: x 1000 with dx 50 and x 1020 with dx 30 both give
// 1050, so with y alike the text is not computed again.
bool sameDestination(const S& a, const S& b) {
  return a.x + a.destinationDx == b.x + b.destinationDx &&
         a.y + a.destinationDy == b.y + b.destinationDy;
}

// The count must match the entries: a spare slot would hold a null value function, which
// changedFields would call.
const std::array<ComparedField<S>, 5> shipDerived = {{
    {"missionText",
     [](const S& ship, const DiffContext&) -> FieldValue {
       return utf8FromCp437(
           missionText(ship.mission, ship.interceptTarget, ship.towTarget, ship.owner).view());
     },
     sameMission},
    {"shipPointScore",
     [](const S& ship, const DiffContext& c) -> FieldValue {
       return shipPointScore(c.reference, ship);
     }},
    {"shipUsedPoints",
     [](const S& ship, const DiffContext& c) -> FieldValue {
       return shipUsedPoints(c.reference, ship);
     }},
    {"location", [](const S& ship, const DiffContext& c) { return chartText(c, ship.x, ship.y); },
     samePosition},
    // Formed without wrapping, as the viewer forms it.
    {"destinationLocation",
     [](const S& ship, const DiffContext& c) {
       return chartText(c, std::int32_t{ship.x} + ship.destinationDx,
                        std::int32_t{ship.y} + ship.destinationDy);
     },
     sameDestination},
}};

using P = PlanetRecord;
constexpr auto planetRaw = listedFields<P>();

// No entry has an equality test, so both values are computed, and a limit that stays equal is left
// out even when the colonists changed.
const std::array<ComparedField<P>, 5> planetDerived = {{
    {"maxMines",
     [](const P& p, const DiffContext&) -> FieldValue { return maxMines(p.colonists); }},
    {"maxFactories",
     [](const P& p, const DiffContext&) -> FieldValue { return maxFactories(p.colonists); }},
    {"maxDefense",
     [](const P& p, const DiffContext&) -> FieldValue { return maxDefense(p.colonists); }},
    {"planetUsedPoints",
     [](const P& p, const DiffContext&) -> FieldValue { return planetUsedPoints(p); }},
    {"planetPointScore",
     [](const P& p, const DiffContext&) -> FieldValue { return planetPointScore(p); }},
}};

using B = StarbaseRecord;
constexpr auto starbaseRaw = listedFields<B>();

using T = TargetRecord;
constexpr auto targetRaw = listedFields<T>();

const std::array<ComparedField<T>, 1> targetDerived = {{
    {"location", [](const T& t, const DiffContext& c) { return chartText(c, t.x, t.y); },
     [](const T& a, const T& b) { return a.x == b.x && a.y == b.y; }},
}};

using E = ScoreEntry;
// Follows the field list, not the stored offsets: planets, bases, warships, freighters.
constexpr auto scoreRaw = listedFields<E>();

const std::array<ComparedField<E>, 1> scoreDerived = {{
    {"score", [](const E& e, const DiffContext&) -> FieldValue { return raceScore(e); }},
}};

}  // namespace

FieldLists<ShipRecord> shipFields() {
  return {sameListedFields<ShipRecord>, shipRaw, shipDerived};
}
FieldLists<PlanetRecord> planetFields() {
  return {sameListedFields<PlanetRecord>, planetRaw, planetDerived};
}
FieldLists<StarbaseRecord> starbaseFields() {
  // The empty list makes the derived pass of changedFields do nothing for starbases.
  return {sameListedFields<StarbaseRecord>, starbaseRaw, {}};
}
FieldLists<TargetRecord> targetFields() {
  return {sameListedFields<TargetRecord>, targetRaw, targetDerived};
}
FieldLists<ScoreEntry> scoreFields() {
  return {sameListedFields<ScoreEntry>, scoreRaw, scoreDerived};
}

}  // namespace quellmar
