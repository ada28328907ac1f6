#include "shell/record_history.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "rules/list_changes.hpp"
#include "rules/sections.hpp"

namespace quellmar {
namespace {

// What names the record across turns: its key and, for ships and targets, its hull.
struct Identity {
  std::uint32_t key = 0;
  std::optional<std::uint16_t> hull;
};

enum class Presence { same, absent, another };

template <typename Record, std::size_t capacity>
std::optional<Identity> identityAt(const std::array<Record, capacity>& table, std::size_t count,
                                   std::size_t position, bool byHull) {
  if (position >= std::min(count, capacity)) return std::nullopt;
  const Record& record = table[position];
  if constexpr (requires { record.id; }) {
    return Identity{record.id,
                    byHull ? std::optional<std::uint16_t>(record.hullType) : std::nullopt};
  } else {
    return Identity{record.planetId, std::nullopt};
  }
}

std::optional<Identity> identityOf(const ResultData& turn, int section, std::size_t position) {
  switch (section) {
    case section::ships:
      return identityAt(turn.shipRecords, turn.shipCount, position, true);
    case section::planets:
      return identityAt(turn.planetRecords, turn.planetCount, position, false);
    case section::starbases:
      return identityAt(turn.starbaseRecords, turn.starbaseCount, position, false);
    case section::targets:
      return identityAt(turn.targetRecords, turn.targetCount, position, true);
    default:
      return std::nullopt;
  }
}

std::size_t countOf(const ResultData& turn, int section) {
  switch (section) {
    case section::ships:
      return turn.shipCount;
    case section::planets:
      return turn.planetCount;
    case section::starbases:
      return turn.starbaseCount;
    case section::targets:
      return turn.targetCount;
    default:
      return 0;
  }
}

// Where the record is in `turn` (the first of its key, as records pair up in file
// order) and whether it is the same thing there.
Presence find(const ResultData& turn, int section, const Identity& wanted, std::size_t& position) {
  const std::size_t count = countOf(turn, section);
  for (std::size_t n = 0; n < count; ++n) {
    const std::optional<Identity> there = identityOf(turn, section, n);
    if (!there || there->key != wanted.key) continue;
    position = n;
    return there->hull == wanted.hull ? Presence::same : Presence::another;
  }
  return Presence::absent;
}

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
RecordHistory historyOf(const ViewContext& view, const TurnSteps* steps, int section,
                        const Identity& wanted) {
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
    const Presence here = find(*turn, section, wanted, position);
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

}  // namespace

RecordHistory recordHistory(const ViewContext& view, const TurnSteps* steps, int section,
                            std::uint16_t record) {
  const std::size_t shownPosition = record > 0 ? record - 1u : 0u;
  const std::optional<Identity> wanted = identityOf(view.result, section, shownPosition);
  if (!wanted) return {};
  return historyOf(view, steps, section, *wanted);
}

RecordHistory targetHistory(const ViewContext& view, const TurnSteps* steps, std::uint16_t id,
                            std::uint16_t hull) {
  return historyOf(view, steps, section::targets, Identity{id, hull});
}

}  // namespace quellmar
