#include "shell/record_history.hpp"

#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "rules/list_changes.hpp"
#include "rules/record_comparison.hpp"
#include "rules/sections.hpp"

namespace quellmar {
namespace {

enum class Presence { same, absent, another };

template <typename Record>
std::span<const Record> sectionRecords(const ResultData& turn) {
  if constexpr (std::is_same_v<Record, ShipRecord>)
    return records(turn.shipRecords, turn.shipCount);
  else if constexpr (std::is_same_v<Record, PlanetRecord>)
    return records(turn.planetRecords, turn.planetCount);
  else if constexpr (std::is_same_v<Record, StarbaseRecord>)
    return records(turn.starbaseRecords, turn.starbaseCount);
  else
    return records(turn.targetRecords, turn.targetCount);
}

// The record followed through the turns, matched as the marks and quellmar-diff
// match it: by its key, the records of one key paired in file order (so the
// `occurrence`-th of its key in every turn), and the same thing while the rules
// say so (a ship's or target's hull).
template <typename Record>
struct Followed {
  Record record;
  std::size_t occurrence = 0;
  MatchRules<Record> rules;

  // Where it is in `turn`, and whether it is the same thing there.
  Presence findIn(const ResultData& turn, std::size_t& position) const {
    const std::span<const Record> list = sectionRecords<Record>(turn);
    const std::uint32_t key = rules.key(record);
    std::size_t seen = 0;
    for (std::size_t n = 0; n < list.size(); ++n) {
      if (rules.key(list[n]) != key || seen++ != occurrence) continue;
      position = n;
      return rules.sameThing(record, list[n]) ? Presence::same : Presence::another;
    }
    return Presence::absent;
  }
};

// The older turn as `changes` of the newer, with only the one record paired.
TurnChanges pairOne(const ResultData& older, int section, std::size_t oldPosition,
                    std::size_t newPosition) {
  TurnChanges changes;
  changes.oldTurn = &older;
  for (OldPositions* positions :
       {&changes.ships, &changes.planets, &changes.starbases, &changes.targets})
    positions->fill(noOldRecord);
  OldPositions* paired = section == section::ships       ? &changes.ships
                         : section == section::planets   ? &changes.planets
                         : section == section::starbases ? &changes.starbases
                                                         : &changes.targets;
  if (newPosition < paired->size()) (*paired)[newPosition] = static_cast<std::int16_t>(oldPosition);
  return changes;
}

std::size_t tableEntryOf(int section) {
  switch (section) {
    case section::ships:
      return table_entry::ships;
    case section::planets:
      return table_entry::planets;
    case section::starbases:
      return table_entry::starbases;
    default:
      return table_entry::targets;
  }
}

// "Planet 17 Fenmarka": the section's word and the row's first two values.
std::string historyName(int section, const ListTable& row) {
  constexpr std::string_view words[] = {"Ship", "Planet", "Starbase", "Target"};
  std::string name(words[static_cast<std::size_t>(section - section::ships)]);
  if (!row.rows.empty())
    for (std::size_t c = 0; c < 2 && c < row.rows.front().cells.size(); ++c)
      name += " " + row.rows.front().cells[c].text;
  return name;
}

// The rows of the thing `wanted` names, from the shown turn (which may lack it)
// out to where its key names another; columns and name from the newest turn that
// has it, when the shown one does not.
template <typename Record>
RecordHistory historyOf(const ViewContext& view, const TurnSteps* steps, int section,
                        const Followed<Record>& wanted) {
  RecordHistory history;
  history.section = section;
  const ComputeContext context = computeContext(view);
  const std::size_t turnCount = steps != nullptr ? steps->turns.size() : 1;
  const std::size_t shown = steps != nullptr ? steps->shown : 0;
  // Oldest first: each turn is compared with the one before it, so two are held.
  std::unique_ptr<ResultData> scratch[2];
  // A list row reads its own record only: of the other turns, the one section and
  // the turn information (the turn's number) are read.
  const SectionSet needed = static_cast<SectionSet>(sectionBit(tableEntryOf(section)) |
                                                    sectionBit(table_entry::turnInfo));
  const ResultData* previous = nullptr;
  std::size_t previousPosition = 0;  // where the record is in `previous`, while it is set
  std::vector<RecordHistoryRow> rows;
  std::vector<Presence> presence;
  const auto together = steps != nullptr ? readingTogether(*steps) : nullptr;
  for (std::size_t index = 0; index < turnCount; ++index) {
    const ResultData* turn = &view.result;
    if (index != shown) {
      turn = peekTurn(*steps, index, scratch[index % 2], history.failure, needed);
      if (turn == nullptr) {
        history.failure = history.failure.empty() ? "a kept turn cannot be read" : history.failure;
        previous = nullptr;
        presence.push_back(Presence::absent);
        rows.push_back({index, keptTurnNumber(*steps, index), 0, {}, {}});
        continue;
      }
    }
    std::size_t position = 0;
    const Presence here = wanted.findIn(*turn, position);
    presence.push_back(here);
    RecordHistoryRow& row = rows.emplace_back();
    row.turnIndex = index;
    row.turn = turn->turnInfo.turn;
    if (here == Presence::same) {
      row.record = static_cast<std::uint16_t>(position + 1);
      ListTable one = sectionListRow(section, *turn, position, context);
      if (index <= shown || history.columns.empty()) {
        history.columns = one.columns;
        history.name = historyName(section, one);
      }
      if (!one.rows.empty()) row.cells = std::move(one.rows.front().cells);
      if (previous != nullptr) {
        const TurnChanges pair = pairOne(*previous, section, previousPosition, position);
        row.changed = changedColumns(history.columns,
                                     listRecordChanges(section, pair, *turn, context, position));
      }
    }
    previous = here == Presence::same ? turn : nullptr;
    previousPosition = position;
  }
  // The history reaches from the shown turn to where the ID names another ship.
  std::size_t first = shown;
  while (first > 0 && presence[first - 1] != Presence::another) --first;
  std::size_t last = shown;
  while (last + 1 < presence.size() && presence[last + 1] != Presence::another) ++last;
  for (std::size_t index = last + 1; index-- > first;) {
    rows[index].changed.resize(history.columns.size(), false);
    history.rows.push_back(std::move(rows[index]));
  }
  return history;
}

// The history of the record at `position` of the shown turn's section.
template <typename Record>
RecordHistory historyAt(const ViewContext& view, const TurnSteps* steps, int section,
                        std::size_t position, const MatchRules<Record>& rules) {
  const std::span<const Record> list = sectionRecords<Record>(view.result);
  if (position >= list.size()) return {};
  std::size_t occurrence = 0;
  for (std::size_t n = 0; n < position; ++n)
    occurrence += rules.key(list[n]) == rules.key(list[position]) ? 1u : 0u;
  return historyOf(view, steps, section, Followed<Record>{list[position], occurrence, rules});
}

}  // namespace

RecordHistory recordHistory(const ViewContext& view, const TurnSteps* steps, int section,
                            std::uint16_t record) {
  const std::size_t position = record > 0 ? record - 1u : 0u;
  switch (section) {
    case section::ships:
      return historyAt(view, steps, section, position, hullMatch<ShipRecord>());
    case section::planets:
      return historyAt(view, steps, section, position, planetMatch<PlanetRecord>());
    case section::starbases:
      return historyAt(view, steps, section, position, planetMatch<StarbaseRecord>());
    case section::targets:
      return historyAt(view, steps, section, position, hullMatch<TargetRecord>());
    default:
      return {};
  }
}

RecordHistory targetHistory(const ViewContext& view, const TurnSteps* steps, std::uint16_t id,
                            std::uint16_t hull) {
  TargetRecord target;
  target.id = id;
  target.hullType = hull;
  return historyOf(view, steps, section::targets,
                   Followed<TargetRecord>{target, 0, hullMatch<TargetRecord>()});
}

}  // namespace quellmar
