/*
 * Builds a section's list as a table of text cells, some with a number beside the text. For ships,
 * planets, starbases, targets and scores a constant array describes the columns, and tableOf fills
 * each cell from a named field or from a lookup function. Messages and combats have no such array
 * and are built by hand in messageList and combatList. sectionTable chooses between these and caps
 * the counts read from the result at the table capacities; sectionList and sectionListRow are its
 * two ways in, for all rows or for one.
 */
#include "rules/list_columns.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "data/reference_lookup.hpp"
#include "rules/cp437.hpp"
#include "rules/message_text.hpp"
#include "rules/needs_a_look.hpp"
#include "rules/planet_formulas.hpp"
#include "rules/record_comparison.hpp"
#include "rules/text.hpp"

namespace quellmar {
namespace {

// Holds references only, so it must not outlive the result and the compute context; sectionTable
// makes one per call.
struct ListContext {
  const ResultData& result;
  const ComputeContext& compute;
};

// A column of one record kind: a value of the record's lists under `shown.field`,
// or, with `lookup`, a value the pages look up. `warningField` names the flag that
// colours the cell as the record's page colours it.
template <typename Record>
struct Column {
  // With a lookup, the field name no longer supplies the cell but stays in the table's column,
  // where the change marks are asked by it. "Hull" shows a name and is marked when hullType
  // differs.
  ListColumn shown;
  ListCell (*lookup)(const Record&, const ListContext&) = nullptr;
  std::string_view warningField = {};
};

// Text and number come from the same value, so what is shown and what is sorted agree.
ListCell numberCell(std::int64_t value) {
  return {std::to_string(value), value};
}
ListCell textCell(std::string text) {
  return {std::move(text), std::nullopt};
}

// The type decides the cell: a bool becomes a word without a number, and a list becomes its sum,
// so {3, 0, 5} shows 8. Field texts are UTF-8 and are turned back into code page bytes, the form
// in which nameCell takes names straight from the records.
ListCell cellOf(const FieldValue& value) {
  return std::visit(
      [](const auto& v) -> ListCell {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int64_t>) {
          return numberCell(v);
        } else if constexpr (std::is_same_v<V, bool>) {
          return textCell(v ? "yes" : "no");
        } else if constexpr (std::is_same_v<V, std::string>) {
          return textCell(cp437FromUtf8(v));
        } else if constexpr (std::is_same_v<V, std::vector<std::uint16_t>>) {
          // The int64 start value makes the whole sum 64 bits wide; a plain 0 would add up in int.
          return numberCell(std::accumulate(v.begin(), v.end(), std::int64_t{0}));
        } else {
          return {};  // not known: a blank cell
        }
      },
      value);
}

// Raw fields are searched before derived ones, so a raw field wins where both lists have the name.
// The pointer leads into `lists` and is good only as long as they live. An unknown name gives
// null, which leaves the column's cells blank.
template <typename Record>
const ComputedField<Record>* findField(const FieldLists<Record>& lists, std::string_view name) {
  for (const auto* list : {&lists.raw, &lists.derived}) {
    for (const ComputedField<Record>& field : *list) {
      if (field.name == name) return &field;
    }
  }
  return nullptr;
}

// Every record's row, or with `only` that record's alone.
template <typename Record>
ListTable tableOf(std::span<const Column<Record>> columns, const FieldLists<Record>& lists,
                  std::span<const Record> records, const ListContext& context,
                  std::optional<std::size_t> only) {
  // The columns are filled even when no record follows, so an empty section still has its
  // headings.
  ListTable table;
  struct Resolved {
    const ComputedField<Record>* value;
    const ComputedField<Record>* warning;
  };
  // Names are resolved once per column here, so the search through the field lists is not repeated
  // for each row.
  std::vector<Resolved> resolved;
  for (const Column<Record>& column : columns) {
    table.columns.push_back(column.shown);
    resolved.push_back(
        {column.lookup == nullptr ? findField(lists, column.shown.field) : nullptr,
         column.warningField.empty() ? nullptr : findField(lists, column.warningField)});
  }
  // Both ends are clamped to the record count. With 3 records, `only` = 1 gives the range 1 to 2
  // and so one row; `only` = 5 gives 3 to 3 and no row.
  const std::size_t first = only ? std::min(*only, records.size()) : 0;
  const std::size_t end = only ? std::min(*only + 1, records.size()) : records.size();
  table.rows.reserve(end - first);
  for (std::size_t n = first; n < end; ++n) {
    // The row carries the record's number from 1, also when it is the only row: position 4 is
    // numbered 5, not 1.
    ListRow row{static_cast<std::uint16_t>(n + 1), {}};
    row.cells.reserve(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
      ListCell cell;
      // A lookup goes before the field's own value. A column with neither keeps the empty cell.
      if (columns[c].lookup != nullptr) {
        cell = columns[c].lookup(records[n], context);
      } else if (resolved[c].value != nullptr) {
        cell = cellOf(resolved[c].value->value(records[n], context.compute));
      }
      // This replaces a warning the lookup may have set, so a column that colours itself, such as
      // "Mood", must name no warningField.
      if (resolved[c].warning != nullptr) {
        const FieldValue flag = resolved[c].warning->value(records[n], context.compute);
        // A flag that is not known holds no bool and counts as no warning; std::get alone would
        // throw there.
        cell.warning = std::holds_alternative<bool>(flag) && std::get<bool>(flag);
      }
      row.cells.push_back(std::move(cell));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

// Null means the name was not found and gives a blank cell, so callers can pass a finder's result
// on unchecked.
template <std::size_t N>
ListCell nameCell(const std::array<char, N>* name) {
  if (name == nullptr) return {};
  return textCell(std::string(trimmedName(std::string_view(name->data(), N))));
}
// The name's address is taken only from an entry that exists; a missing one reaches nameCell as
// null.
template <typename Entry>
ListCell entryCell(const Entry* entry) {
  return nameCell(entry != nullptr ? &entry->name : nullptr);
}

ListCell raceCell(const ListContext& context, std::uint32_t race) {
  return textCell(std::string(trimName(raceName(context.compute.reference, race)).view()));
}

// ---- Ships ----

ListCell shipHull(const ShipRecord& ship, const ListContext& context) {
  return entryCell(findHull(context.compute.reference, ship.hullType));
}

// The order here is the order of the columns on screen. An entry without a function shows the
// field's value as cellOf writes it.
constexpr Column<ShipRecord> shipColumns[] = {
    {{"ID", "id"}},
    {{"Name", "name", false}},
    {{"Hull", "hullType", false}, shipHull},
    {{"X", "x"}},
    {{"Y", "y"}},
    {{"Warp", "warp"}},
    {{"Mission", "missionText", false}},
    {{"Damage", "damage"}},
    {{"Fuel", "neutronium"}},
    {{"Clans", "clans"}},
    {{"Trit", "tritanium"}},
    {{"Dur", "duranium"}},
    {{"Moly", "molybdenum"}},
    {{"Supplies", "supplies"}},
    {{"MC", "mc"}},
    {{"Points", "shipPointScore"}},
    {{"To X", "destinationX"}},
    {{"To Y", "destinationY"}},
};

// ---- Planets ----

ListCell planetName(const PlanetRecord& planet, const ListContext& context) {
  return nameCell(findPlanetName(context.compute.reference, planet.planetId));
}
ListCell planetOwner(const PlanetRecord& planet, const ListContext& context) {
  return raceCell(context, planet.owner);
}
// Gives null when no chart is loaded or the planet is not on it; X and Y are then blank, not a
// misleading 0.
const StarChartEntry* placeOf(const PlanetRecord& planet, const ListContext& context) {
  return context.compute.chartLoaded
             ? findStarChartEntry(context.compute.reference, planet.planetId)
             : nullptr;
}
ListCell planetX(const PlanetRecord& planet, const ListContext& context) {
  const StarChartEntry* place = placeOf(planet, context);
  return place != nullptr ? numberCell(place->x) : ListCell{};
}
ListCell planetY(const PlanetRecord& planet, const ListContext& context) {
  const StarChartEntry* place = placeOf(planet, context);
  return place != nullptr ? numberCell(place->y) : ListCell{};
}
ListCell planetNatives(const PlanetRecord& planet, const ListContext&) {
  return textCell(std::string(trimName(nativeRaceName(planet.nativeRace)).view()));
}
// Colonists only on an owned planet and natives only where there are any, as the
// Planets page shows them.
ListCell planetHappiness(const PlanetRecord& planet, const ListContext&) {
  return planet.owner != 0 ? numberCell(signedWord(planet.colonistHappiness)) : ListCell{};
}
// In the page's word; from "unhappy" on in the warning colour.
ListCell planetMood(const PlanetRecord& planet, const ListContext&) {
  if (planet.owner == 0) return {};
  const std::int16_t happiness = signedWord(planet.colonistHappiness);
  ListCell cell = textCell(std::string(trimName(happinessName(happiness)).view()));
  // The limit itself is not coloured: a happiness equal to growthHappiness passes, one point less
  // warns.
  cell.warning = happiness < growthHappiness;
  return cell;
}
ListCell planetTax(const PlanetRecord& planet, const ListContext&) {
  return planet.owner != 0 ? numberCell(signedWord(planet.colonistTax)) : ListCell{};
}
// The trend is a single character, made into a string of length 1. It depends on temperature, tax
// and happiness together, so its column names no field to mark.
ListCell planetTrend(const PlanetRecord& planet, const ListContext&) {
  if (planet.owner == 0) return {};
  return textCell(
      std::string(1, colonistTrend(signedWord(planet.temperature), signedWord(planet.colonistTax),
                                   signedWord(planet.colonistHappiness))));
}
// Hangs on the native race and not on the owner, so natives of an unowned planet still get their
// trend.
ListCell nativeTrendCell(const PlanetRecord& planet, const ListContext&) {
  if (planet.nativeRace == 0) return {};
  return textCell(
      std::string(1, nativeTrend(signedWord(planet.temperature), signedWord(planet.nativeTax),
                                 signedWord(planet.nativeHappiness))));
}
// Searches the starbase records for the planet's number, once for each planet row. The count is
// capped because it comes from the result and could otherwise lead past the array.
ListCell planetBase(const PlanetRecord& planet, const ListContext& context) {
  const ResultData& result = context.result;
  const auto count = std::min<std::size_t>(result.starbaseCount, starbaseCapacity);
  const auto* first = result.starbaseRecords.data();
  const bool has = std::any_of(first, first + count, [&](const StarbaseRecord& base) {
    return base.planetId == planet.planetId;
  });
  return textCell(has ? "yes" : "no");
}

// The nullptr in some entries only holds the lookup's place, so that the name after it lands in
// warningField. "Happy" and "Mood" share one field and are therefore marked together when it
// changes. Entries with {} as their field get no change mark.
constexpr Column<PlanetRecord> planetColumns[] = {
    {{"ID", "planetId"}},
    {{"Name", {}, false}, planetName},
    {{"Owner", "owner", false}, planetOwner},
    {{"X", {}}, planetX},
    {{"Y", {}}, planetY},
    {{"Clans", "colonists"}},
    {{"Happy", "colonistHappiness"}, planetHappiness},
    {{"Mood", "colonistHappiness", false}, planetMood},
    {{"Tax", "colonistTax"}, planetTax},
    {{"Trend", {}, false}, planetTrend},
    {{"FCode", "friendlyCode", false}, nullptr, "isAlertCode"},
    {{"Natives", "nativeRace", false}, planetNatives},
    {{"NatClans", "natives"}},
    {{"NatTrend", {}, false}, nativeTrendCell},
    {{"Temp", "temperature"}},
    {{"Mines", "mines"}, nullptr, "minesExceeded"},
    {{"MaxMin", "maxMines"}},
    {{"Fact", "factories"}, nullptr, "factoriesExceeded"},
    {{"MaxFac", "maxFactories"}},
    {{"Def", "defense"}, nullptr, "defenseExceeded"},
    {{"MaxDef", "maxDefense"}},
    {{"MC", "money"}},
    {{"Supplies", "supplies"}},
    {{"Neu", "neutronium"}},
    {{"Tri", "tritanium"}},
    {{"Dur", "duranium"}},
    {{"Mol", "molybdenum"}},
    {{"Base", {}, false}, planetBase},
};

// ---- Starbases ----

ListCell baseName(const StarbaseRecord& base, const ListContext& context) {
  return nameCell(findPlanetName(context.compute.reference, base.planetId));
}
// The four storages are arrays of possibly different lengths, so they are viewed as spans to go
// through one loop. Each pass starts from the total so far: 2 engines, 1 hull, 10 beams and 4
// torpedoes give 2, 3, 13 and then 17.
ListCell storedParts(const StarbaseRecord& base, const ListContext&) {
  std::int64_t total = 0;
  for (const std::span<const std::uint16_t> storage :
       {std::span<const std::uint16_t>(base.engineStorage),
        std::span<const std::uint16_t>(base.hullStorage),
        std::span<const std::uint16_t>(base.beamStorage),
        std::span<const std::uint16_t>(base.torpedoStorage)}) {
    total = std::accumulate(storage.begin(), storage.end(), total);
  }
  return numberCell(total);
}

constexpr Column<StarbaseRecord> starbaseColumns[] = {
    {{"ID", "planetId"}},         {{"Name", {}, false}, baseName}, {{"Defense", "defense"}},
    {{"Damage", "damage"}},       {{"Engine", "engineTech"}},      {{"Hull", "hullTech"}},
    {{"Beam", "beamTech"}},       {{"Torp", "torpedoTech"}},       {{"Fighters", "fighters"}},
    {{"Parts", {}}, storedParts},
};

// ---- Targets ----

ListCell targetOwner(const TargetRecord& target, const ListContext& context) {
  return raceCell(context, target.owner);
}
ListCell targetHull(const TargetRecord& target, const ListContext& context) {
  return entryCell(findHull(context.compute.reference, target.hullType));
}
// Distances need the chart's coordinates, so without a chart there is no answer and both columns
// that ask stay blank. nearestOwnPlanet can also find nothing, which callers have to check for.
std::optional<OwnPlanetNear> nearestTo(const TargetRecord& target, const ListContext& context) {
  if (!context.compute.chartLoaded) return std::nullopt;
  return nearestOwnPlanet(context.result, context.compute.reference, {target.x, target.y});
}
// "Name, 59 LY", sorted by the distance.
ListCell nearestPlanet(const TargetRecord& target, const ListContext& context) {
  const std::optional<OwnPlanetNear> nearest = nearestTo(target, context);
  if (!nearest) return {};
  // Rounded once and used for both text and number: 58.6 shows as "59 LY" and sorts as 59.
  const auto distance = static_cast<std::int64_t>(std::lround(nearest->distance));
  ListCell cell = nameCell(findPlanetName(context.compute.reference, nearest->planetId));
  cell.text += ", " + std::to_string(distance) + " LY";
  // nameCell leaves the number unset; without this line the cell would have only its text, which
  // begins with the name.
  cell.number = distance;
  return cell;
}
// "yes" for a target that reaches an own planet next turn, in the warning colour.
ListCell reachMark(const TargetRecord& target, const ListContext& context) {
  const std::optional<OwnPlanetNear> nearest = nearestTo(target, context);
  // The empty test must stand first, as *nearest may be read only when there is a planet.
  if (!nearest || !reachesOwnPlanet(target, *nearest)) return {};
  ListCell cell = textCell("yes");
  cell.warning = true;
  return cell;
}

constexpr Column<TargetRecord> targetColumns[] = {
    {{"ID", "id"}},
    {{"Name", "name", false}},
    {{"Owner", "owner", false}, targetOwner},
    {{"Hull", "hullType", false}, targetHull},
    {{"X", "x"}},
    {{"Y", "y"}},
    {{"Warp", "warp"}},
    {{"Course", "course"}},
    {{"Reach", {}, false}, reachMark},
    {{"Nearest own planet", {}, false}, nearestPlanet},
};

// ---- Scores ----

// A score row is its race's: its place in the table, from 1.
std::uint32_t raceOf(const ScoreEntry& entry, const ListContext& context) {
  // Works by address, so `entry` must be the element inside turnInfo.scores itself. tableOf hands
  // its records on by reference for this to hold; a copy would give a meaningless number. The
  // third element lies 2 past the start and gives race 3.
  return static_cast<std::uint32_t>(&entry - context.result.turnInfo.scores.data()) + 1;
}
ListCell scoreRaceNumber(const ScoreEntry& entry, const ListContext& context) {
  return numberCell(raceOf(entry, context));
}
ListCell scoreRace(const ScoreEntry& entry, const ListContext& context) {
  return raceCell(context, raceOf(entry, context));
}

constexpr Column<ScoreEntry> scoreColumns[] = {
    {{"No.", {}}, scoreRaceNumber}, {{"Race", {}, false}, scoreRace}, {{"Planets", "planets"}},
    {{"Warships", "warships"}},     {{"Freighters", "freighters"}},   {{"Bases", "bases"}},
    {{"Score", "score"}},
};

// ---- Messages and combat: no field lists of their own beyond the index ----

ListTable messageList(const ResultData& result) {
  // The first line goes into a cell and the others into alsoFiltered: lines "a", "b" and "c" leave
  // "b\nc\n" there. The line break after each keeps the end of one line and the start of the next
  // from reading as one word.
  ListTable table;
  table.columns = {{"No.", {}}, {"First line", {}, false, true}, {"Lines", {}}};
  const auto count = std::min<std::size_t>(result.messageCount, messageCapacity);
  for (std::size_t n = 0; n < count; ++n) {
    const std::vector<std::string> lines =
        decodeMessageLines(storedMessageText(result.messageEntries[n]));
    ListRow row{static_cast<std::uint16_t>(n + 1), {}};
    row.cells.push_back(numberCell(static_cast<std::int64_t>(n + 1)));
    // front() needs at least one line, so a message without any gets an empty text and a line
    // count of 0.
    row.cells.push_back(textCell(lines.empty() ? std::string() : lines.front()));
    row.cells.push_back(numberCell(static_cast<std::int64_t>(lines.size())));
    // The filter finds a word on any line, never across two.
    for (std::size_t k = 1; k < lines.size(); ++k) row.alsoFiltered += lines[k] + '\n';
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string sideName(const CombatSide& side) {
  return std::string(trimmedName(std::string_view(side.name.data(), side.name.size())));
}

// Built without field names, so its columns offer nothing for a change mark to go by.
ListTable combatList(const ResultData& result) {
  ListTable table;
  table.columns = {{"No.", {}}, {"Sides", {}, false, true}, {"Battle", {}, false}};
  const auto count = std::min<std::size_t>(result.combatCount, combatCapacity);
  for (std::size_t n = 0; n < count; ++n) {
    const CombatRecord& combat = result.combatRecords[n];
    ListRow row{static_cast<std::uint16_t>(n + 1), {}};
    row.cells.push_back(numberCell(static_cast<std::int64_t>(n + 1)));
    row.cells.push_back(textCell(sideName(combat.sides[0]) + " vs " + sideName(combat.sides[1])));
    // One planet among the two sides is enough: isPlanet {0, 1} gives "planet", and only {0, 0}
    // gives "ships".
    const bool planet = combat.isPlanet[0] != 0 || combat.isPlanet[1] != 0;
    row.cells.push_back(textCell(planet ? "planet" : "ships"));
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The record type is written out in each tableOf call because a plain array does not let the
// compiler deduce a span's element type. `only` counts from 0.
ListTable sectionTable(int section, const ResultData& result, const ComputeContext& compute,
                       std::optional<std::size_t> only) {
  const ListContext context{result, compute};
  switch (section) {
    case section::ships:
      return tableOf<ShipRecord>(
          shipColumns, shipFields(),
          std::span<const ShipRecord>(result.shipRecords.data(),
                                      std::min<std::size_t>(result.shipCount, shipCapacity)),
          context, only);
    case section::planets:
      return tableOf<PlanetRecord>(
          planetColumns, planetFields(),
          std::span<const PlanetRecord>(result.planetRecords.data(),
                                        std::min<std::size_t>(result.planetCount, planetCapacity)),
          context, only);
    case section::starbases:
      return tableOf<StarbaseRecord>(
          starbaseColumns, starbaseFields(),
          std::span<const StarbaseRecord>(
              result.starbaseRecords.data(),
              std::min<std::size_t>(result.starbaseCount, starbaseCapacity)),
          context, only);
    case section::targets:
      return tableOf<TargetRecord>(
          targetColumns, targetFields(),
          std::span<const TargetRecord>(result.targetRecords.data(),
                                        std::min<std::size_t>(result.targetCount, targetCapacity)),
          context, only);
    case section::messages:
      // There is no single-row form for messages or combats: with `only` set the table has neither
      // rows nor columns.
      return only ? ListTable{} : messageList(result);
    case section::combats:
      return only ? ListTable{} : combatList(result);
    case section::scores:
      // Scores have no count to cap; the whole array is listed, one row per race, also where an
      // entry is zero.
      return tableOf<ScoreEntry>(scoreColumns, scoreFields(), result.turnInfo.scores, context,
                                 only);
    default:
      return {};
  }
}

}  // namespace

ListTable sectionList(int section, const ResultData& result, const ComputeContext& compute) {
  return sectionTable(section, result, compute, std::nullopt);
}

// `position` counts from 0, as in listRecordChanges, while the row returned is numbered from 1.
// The cells are filled by the same code as in sectionList, so both give the same row. A position
// past the last record gives the columns without a row, so check before taking rows.front().
ListTable sectionListRow(int section, const ResultData& result, std::size_t position,
                         const ComputeContext& compute) {
  return sectionTable(section, result, compute, position);
}

}  // namespace quellmar
