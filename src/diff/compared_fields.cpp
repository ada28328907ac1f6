#include "diff/compared_fields.hpp"

#include <array>
#include <type_traits>

#include "export/cp437.hpp"
#include "rules/location_text.hpp"
#include "rules/mission_text.hpp"
#include "rules/planet_formulas.hpp"
#include "rules/score_table.hpp"
#include "rules/ship_points.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

template <typename T>
FieldValue valueOf(const T& member) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<std::int64_t>(member);
  } else {
    return std::vector<std::int64_t>(member.begin(), member.end());
  }
}

template <auto Member, typename Record>
bool sameMember(const Record& a, const Record& b) {
  return a.*Member == b.*Member;
}

template <auto Member, typename Record>
FieldValue memberValue(const Record& record, const DiffContext&) {
  return valueOf(record.*Member);
}

// A name field, trimmed as the viewer trims it; a code, whole with its padding.
template <auto Member, typename Record>
FieldValue trimmedName(const Record& record, const DiffContext&) {
  return utf8FromCp437(trimName(fieldText(record.*Member)).view());
}
template <auto Member, typename Record>
FieldValue wholeCode(const Record& record, const DiffContext&) {
  const auto& field = record.*Member;
  return utf8FromCp437(std::string_view(field.data(), field.size()));
}

template <typename Record, auto Member>
constexpr ComparedField<Record> number(std::string_view name) {
  return {name, memberValue<Member, Record>, sameMember<Member, Record>};
}
template <typename Record, auto Member>
constexpr ComparedField<Record> name(std::string_view key) {
  return {key, trimmedName<Member, Record>, sameMember<Member, Record>};
}
template <typename Record, auto Member>
constexpr ComparedField<Record> code(std::string_view key) {
  return {key, wholeCode<Member, Record>, sameMember<Member, Record>};
}

// Where a point is in words; null when no star chart is loaded.
FieldValue chartText(const DiffContext& context, std::int32_t x, std::int32_t y) {
  if (!context.settings.useXyplan) return {};
  return utf8FromCp437(locationText(context.reference, x, y).view());
}

using S = ShipRecord;
constexpr std::array shipRaw = {
    number<S, &S::id>("id"),
    number<S, &S::owner>("owner"),
    code<S, &S::friendlyCode>("friendlyCode"),
    number<S, &S::warp>("warp"),
    number<S, &S::destinationDx>("destinationDx"),
    number<S, &S::destinationDy>("destinationDy"),
    number<S, &S::x>("x"),
    number<S, &S::y>("y"),
    number<S, &S::engineType>("engineType"),
    number<S, &S::hullType>("hullType"),
    number<S, &S::beamType>("beamType"),
    number<S, &S::beamCount>("beamCount"),
    number<S, &S::fighterBays>("fighterBays"),
    number<S, &S::torpedoType>("torpedoType"),
    number<S, &S::ammunition>("ammunition"),
    number<S, &S::launcherCount>("launcherCount"),
    number<S, &S::mission>("mission"),
    number<S, &S::towTarget>("towTarget"),
    number<S, &S::damage>("damage"),
    number<S, &S::clans>("clans"),
    name<S, &S::name>("name"),
    number<S, &S::neutronium>("neutronium"),
    number<S, &S::tritanium>("tritanium"),
    number<S, &S::duranium>("duranium"),
    number<S, &S::molybdenum>("molybdenum"),
    number<S, &S::supplies>("supplies"),
    number<S, &S::interceptTarget>("interceptTarget"),
    number<S, &S::mc>("mc"),
};

bool sameMission(const S& a, const S& b) {
  return a.mission == b.mission && a.interceptTarget == b.interceptTarget &&
         a.towTarget == b.towTarget && a.owner == b.owner;
}
bool samePosition(const S& a, const S& b) {
  return a.x == b.x && a.y == b.y;
}
bool sameDestination(const S& a, const S& b) {
  return a.x + a.destinationDx == b.x + b.destinationDx &&
         a.y + a.destinationDy == b.y + b.destinationDy;
}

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
constexpr std::array planetRaw = {
    number<P, &P::owner>("owner"),
    number<P, &P::planetId>("planetId"),
    code<P, &P::friendlyCode>("friendlyCode"),
    number<P, &P::mines>("mines"),
    number<P, &P::factories>("factories"),
    number<P, &P::defense>("defense"),
    number<P, &P::neutronium>("neutronium"),
    number<P, &P::tritanium>("tritanium"),
    number<P, &P::duranium>("duranium"),
    number<P, &P::molybdenum>("molybdenum"),
    number<P, &P::colonists>("colonists"),
    number<P, &P::supplies>("supplies"),
    number<P, &P::money>("money"),
    number<P, &P::neutroniumPlus>("neutroniumPlus"),
    number<P, &P::tritaniumPlus>("tritaniumPlus"),
    number<P, &P::duraniumPlus>("duraniumPlus"),
    number<P, &P::molybdenumPlus>("molybdenumPlus"),
    number<P, &P::colonistTax>("colonistTax"),
    number<P, &P::nativeTax>("nativeTax"),
    number<P, &P::colonistHappiness>("colonistHappiness"),
    number<P, &P::nativeHappiness>("nativeHappiness"),
    number<P, &P::natives>("natives"),
    number<P, &P::nativeRace>("nativeRace"),
    number<P, &P::temperature>("temperature"),
};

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
constexpr std::array starbaseRaw = {
    number<B, &B::planetId>("planetId"),
    number<B, &B::owner>("owner"),
    number<B, &B::defense>("defense"),
    number<B, &B::damage>("damage"),
    number<B, &B::engineTech>("engineTech"),
    number<B, &B::hullTech>("hullTech"),
    number<B, &B::beamTech>("beamTech"),
    number<B, &B::torpedoTech>("torpedoTech"),
    number<B, &B::engineStorage>("engineStorage"),
    number<B, &B::hullStorage>("hullStorage"),
    number<B, &B::beamStorage>("beamStorage"),
    number<B, &B::torpedoStorage>("torpedoStorage"),
    number<B, &B::fighters>("fighters"),
};

using T = TargetRecord;
// A course the game does not know is null, as the export writes it.
FieldValue targetCourse(const T& target, const DiffContext&) {
  if (target.course == unknownCourse) return {};
  return std::int64_t{target.course};
}
constexpr std::array targetRaw = {
    number<T, &T::id>("id"),
    number<T, &T::owner>("owner"),
    number<T, &T::warp>("warp"),
    number<T, &T::x>("x"),
    number<T, &T::y>("y"),
    number<T, &T::hullType>("hullType"),
    ComparedField<T>{"course", targetCourse, sameMember<&T::course, T>},
    name<T, &T::name>("name"),
};
const std::array<ComparedField<T>, 1> targetDerived = {{
    {"location", [](const T& t, const DiffContext& c) { return chartText(c, t.x, t.y); },
     [](const T& a, const T& b) { return a.x == b.x && a.y == b.y; }},
}};

using E = ScoreEntry;
constexpr std::array scoreRaw = {
    number<E, &E::planets>("planets"),
    number<E, &E::bases>("bases"),
    number<E, &E::warships>("warships"),
    number<E, &E::freighters>("freighters"),
};
const std::array<ComparedField<E>, 1> scoreDerived = {{
    {"score", [](const E& e, const DiffContext&) -> FieldValue { return raceScore(e); }},
}};

}  // namespace

FieldLists<ShipRecord> shipFields() {
  return {shipRaw, shipDerived};
}
FieldLists<PlanetRecord> planetFields() {
  return {planetRaw, planetDerived};
}
FieldLists<StarbaseRecord> starbaseFields() {
  return {starbaseRaw, {}};
}
FieldLists<TargetRecord> targetFields() {
  return {targetRaw, targetDerived};
}
FieldLists<ScoreEntry> scoreFields() {
  return {scoreRaw, scoreDerived};
}

}  // namespace quellmar
