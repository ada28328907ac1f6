// Records are matched by their key (ship or target ID, planet number); several
// records with one key pair up in file order. A ship ID given to a ship of
// another hull is a new ship, and the old one is gone.
#include "diff/turn_diff.hpp"

#include <algorithm>
#include <numeric>
#include <set>
#include <span>
#include <utility>

#include "data/load_error.hpp"
#include "data/reference_lookup.hpp"
#include "diff/compared_fields.hpp"
#include "export/export_fields.hpp"
#include "rules/location_text.hpp"
#include "rules/message_text.hpp"

namespace quellmar {

namespace {

// Views the filled part of a table. The count is capped at the table's 500 entries, so a larger
// one cannot lead the span past the end.
template <typename Record>
std::span<const Record> records(const std::array<Record, 500>& table, std::size_t count) {
  return std::span<const Record>(table.data(), std::min(count, table.size()));
}

// Positions 0 to n - 1 ordered by key, records of one key in file order.
template <typename Record, typename Key>
std::vector<std::uint32_t> orderByKey(std::span<const Record> list, Key key) {
  // Positions are sorted instead of records, so the turn's tables stay as they are and no record
  // is copied: keys 9, 4, 9 give the order 1, 0, 2.
  std::vector<std::uint32_t> order(list.size());
  std::iota(order.begin(), order.end(), 0u);
  const auto byKey = [&](std::uint32_t a, std::uint32_t b) { return key(list[a]) < key(list[b]); };
  // Turn files hold their records in key order; only another order is sorted.
  if (!std::is_sorted(order.begin(), order.end(), byKey))
    std::stable_sort(order.begin(), order.end(), byKey);
  return order;
}

// The part of a comparison that depends on the record type; compareSection does the rest alike for
// ships, planets, starbases and targets. The plain function pointers take only lambdas without
// captures, so a rule draws on its arguments alone.
template <typename Record>
struct SectionRules {
  std::uint32_t (*key)(const Record&);
  bool (*sameThing)(const Record&, const Record&);  // false: the key was given anew
  RecordIdentity (*identity)(const Record&, const ExportContext&);
  FieldLists<Record> fields;
};

// Merges the two key orders like two sorted lists: the smaller key is taken first, as gone or
// added, and equal keys are paired. Old keys 3, 5, 8 against new keys 5, 9 give 3 gone, 5
// compared, 8 gone and 9 added. Each resulting list is therefore in key order.
template <typename Record>
void compareSection(SectionDiff& section, std::span<const Record> before,
                    std::span<const Record> after, const SectionRules<Record>& rules,
                    const ExportContext& oldTurn, const ExportContext& newTurn,
                    const ComputeContext& context) {
  const auto oldOrder = orderByKey(before, rules.key);
  const auto newOrder = orderByKey(after, rules.key);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < oldOrder.size() || j < newOrder.size()) {
    const Record* a = i < oldOrder.size() ? &before[oldOrder[i]] : nullptr;
    const Record* b = j < newOrder.size() ? &after[newOrder[j]] : nullptr;
    // The loop condition rules out that both are null, so a is set when b is null, and b when a
    // is.
    if (b == nullptr || (a != nullptr && rules.key(*a) < rules.key(*b))) {
      section.gone.push_back(rules.identity(*a, oldTurn));
      ++i;
    } else if (a == nullptr || rules.key(*b) < rules.key(*a)) {
      section.added.push_back(rules.identity(*b, newTurn));
      ++j;
    } else {
      if (!rules.sameThing(*a, *b)) {
        section.gone.push_back(rules.identity(*a, oldTurn));
        section.added.push_back(rules.identity(*b, newTurn));
      } else if (auto changes = changedFields(rules.fields, *a, *b, context); !changes.empty()) {
        section.changed.push_back({rules.identity(*b, newTurn), std::nullopt, std::move(changes)});
      }
      // A pair uses up one record on each side. With key 7 twice in the old turn and once in the
      // new, the second old record finds no partner and is gone.
      ++i;
      ++j;
    }
  }
}

template <typename Record>
bool sameHull(const Record& a, const Record& b) {
  return a.hullType == b.hullType;
}
// For records whose key stands for the same thing in both turns, so that no pair is split into
// gone and new.
template <typename Record>
bool anyRecord(const Record&, const Record&) {
  return true;
}

// Ships and targets: keyed by ID, named by their own name and hull.
template <typename Record>
SectionRules<Record> hullRules(FieldLists<Record> fields) {
  return {
      [](const Record& record) -> std::uint32_t { return record.id; },
      sameHull<Record>,
      [](const Record& record, const ExportContext& turn) {
        return RecordIdentity{record.id, trimmedText(record.name),
                              entryName(findHull(turn.reference, record.hullType))};
      },
      std::move(fields),
  };
}

// Planets and starbases: keyed by planet number, named by the planet.
template <typename Record>
SectionRules<Record> planetRules(FieldLists<Record> fields) {
  return {
      [](const Record& planet) -> std::uint32_t { return planet.planetId; },
      anyRecord<Record>,
      [](const Record& planet, const ExportContext& turn) {
        return RecordIdentity{planet.planetId,
                              nameOrNull(findPlanetName(turn.reference, planet.planetId)),
                              std::nullopt};
      },
      std::move(fields),
  };
}

// A target that moved says how far, beside its changed fields.
void addDistances(SectionDiff& targets) {
  for (ChangedRecord& record : targets.changed) {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    // Works from the listed changes: a coordinate missing from them did not change and counts as
    // 0. x from 1000 to 1003 and y from 2000 to 1996 give dx 3 and dy -4.
    for (const FieldChange& change : record.changes) {
      if (change.field == "x") dx = numberDifference(change.oldValue, change.newValue);
      if (change.field == "y") dy = numberDifference(change.oldValue, change.newValue);
    }
    if (dx != 0 || dy != 0)
      record.distance = chartDistance(static_cast<std::int32_t>(dx), static_cast<std::int32_t>(dy));
  }
}

// The stored bytes in place: both turns outlive the comparison.
std::string_view storedText(const MessageEntry& message) {
  const auto bytes = storedMessageText(message);
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Finds the messages whose stored text the old turn does not have, wherever they stand in the
// list. Each old text accounts for one new message only: old A, B against new B, A, A lists
// message 3.
MessageDiff compareMessages(const ResultData& before, const ResultData& after) {
  MessageDiff messages{before.messageCount, after.messageCount, {}};
  std::multiset<std::string_view> oldTexts;
  for (std::size_t m = 0; m < before.messageCount && m < messageCapacity; ++m)
    oldTexts.insert(storedText(before.messageEntries[m]));
  for (std::size_t m = 0; m < after.messageCount && m < messageCapacity; ++m) {
    const MessageEntry& message = after.messageEntries[m];
    const auto known = oldTexts.find(storedText(message));
    if (known != oldTexts.end()) {
      // Erasing by iterator takes out one copy; erasing by value would drop every equal text and
      // make a repeated message look new.
      oldTexts.erase(known);
      continue;
    }
    const std::vector<std::string> lines = decodeMessageLines(storedMessageText(message));
    messages.added.push_back({static_cast<std::uint32_t>(m + 1), utf8FromCp437(lines.front())});
  }
  return messages;
}

// The encoded bytes serve as the key for matching, so two recordings are equal when all that
// encodeCombatRecord writes is equal.
std::string combatBytes(const CombatRecord& record) {
  std::array<std::uint8_t, combat_layout::size> bytes{};
  encodeCombatRecord(record, bytes);
  return std::string(bytes.begin(), bytes.end());
}

// Matches recordings as compareMessages matches texts, by content and one for one. The set holds
// owned strings here, since the encoded bytes exist only inside combatBytes.
CombatDiff compareCombat(const ResultData& before, const ResultData& after) {
  CombatDiff combat{before.combatCount, after.combatCount, {}};
  std::multiset<std::string> oldRecords;
  for (std::size_t c = 0; c < before.combatCount && c < combatCapacity; ++c)
    oldRecords.insert(combatBytes(before.combatRecords[c]));
  for (std::size_t c = 0; c < after.combatCount && c < combatCapacity; ++c) {
    const auto known = oldRecords.find(combatBytes(after.combatRecords[c]));
    if (known != oldRecords.end()) {
      oldRecords.erase(known);
    } else {
      combat.added.push_back(static_cast<std::uint32_t>(c + 1));
    }
  }
  return combat;
}

// Pairs scores by race without any matching: each race has its fixed place in both tables, race 1
// at index 0, so nothing can be new or gone.
SectionDiff compareScores(const ResultData& before, const ResultData& after,
                          const ComputeContext& context) {
  SectionDiff scores;
  for (std::uint32_t race = 1; race <= raceCount; ++race) {
    auto changes = changedFields(scoreFields(), before.turnInfo.scores[race - 1],
                                 after.turnInfo.scores[race - 1], context);
    if (changes.empty()) continue;
    scores.changed.push_back({{race, raceNameText(context.reference, race), std::nullopt},
                              std::nullopt,
                              std::move(changes)});
  }
  return scores;
}

TurnHeader header(const ResultData& result, const ReferenceData& reference,
                  const std::string& fileName) {
  const TurnInfo& info = result.turnInfo;
  // The timestamp is cut by position, 10 characters and then 8, with a blank put between; the
  // explicit lengths mean no closing null is needed.
  return {printableName(fileName), info.player, raceNameText(reference, info.player), info.turn,
          utf8FromCp437(std::string_view(info.timestamp.data(), 10)) + " " +
              utf8FromCp437(std::string_view(info.timestamp.data() + 10, 8))};
}

}  // namespace

// Runs the sections one after another over the same two contexts, which share one set of reference
// data. addDistances has to follow the comparison of the targets, since it reads the changes found
// there.
TurnDiff compareTurns(const TurnPair& pair) {
  const ResultData& before = pair.oldTurn;
  const ResultData& after = pair.newTurn;
  const ExportContext oldTurn{before, pair.reference, pair.settings};
  const ExportContext newTurn{after, pair.reference, pair.settings};
  // One index serves every location text of both turns.
  std::optional<StarChartIndex> chart;
  if (pair.settings.useXyplan) chart = indexStarChart(pair.reference);
  // The index is null when no star chart is used. Otherwise context points into chart, which must
  // stay in place until the scores are compared.
  const ComputeContext context{pair.reference, pair.settings.useXyplan, chart ? &*chart : nullptr};
  TurnDiff diff;
  diff.oldTurn = header(before, pair.reference, pair.oldFileName);
  diff.newTurn = header(after, pair.reference, pair.newFileName);
  if (pair.settings.useXyplan) diff.starChart = printableName(pair.settings.xyplanFileName);
  compareSection(diff.ships, records(before.shipRecords, before.shipCount),
                 records(after.shipRecords, after.shipCount), hullRules(shipFields()), oldTurn,
                 newTurn, context);
  compareSection(diff.planets, records(before.planetRecords, before.planetCount),
                 records(after.planetRecords, after.planetCount), planetRules(planetFields()),
                 oldTurn, newTurn, context);
  compareSection(diff.starbases, records(before.starbaseRecords, before.starbaseCount),
                 records(after.starbaseRecords, after.starbaseCount), planetRules(starbaseFields()),
                 oldTurn, newTurn, context);
  compareSection(diff.targets, records(before.targetRecords, before.targetCount),
                 records(after.targetRecords, after.targetCount), hullRules(targetFields()),
                 oldTurn, newTurn, context);
  addDistances(diff.targets);
  diff.messages = compareMessages(before, after);
  diff.combat = compareCombat(before, after);
  diff.scores = compareScores(before, after, context);
  return diff;
}

bool isEmpty(const SectionDiff& section) {
  return section.added.empty() && section.gone.empty() && section.changed.empty();
}
// Fewer messages with nothing new still make a difference: 5 old and 4 new are not empty. The same
// texts in another order are, since compareMessages ignores the order.
bool isEmpty(const MessageDiff& messages) {
  return messages.oldCount == messages.newCount && messages.added.empty();
}
bool isEmpty(const CombatDiff& combat) {
  return combat.oldCount == combat.newCount && combat.added.empty();
}

}  // namespace quellmar
