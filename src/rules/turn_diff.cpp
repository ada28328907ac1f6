// Records are matched and each pair compared as record_comparison.hpp says.
#include "rules/turn_diff.hpp"

#include <algorithm>
#include <numeric>
#include <set>
#include <span>
#include <utility>

#include "data/load_error.hpp"
#include "data/reference_lookup.hpp"
#include "rules/location_text.hpp"
#include "rules/message_text.hpp"
#include "rules/record_comparison.hpp"
#include "rules/record_names.hpp"

namespace quellmar {

namespace {

// What compareSection needs to know about one kind of record: how old and new are paired, how a
// record is named in the report, and which fields are compared. The identity function is a plain
// pointer, so the lambdas given for it can capture nothing and receive the reference data as an
// argument.
template <typename Record>
struct SectionRules {
  MatchRules<Record> match;
  RecordIdentity (*identity)(const Record&, const ReferenceData&);
  FieldLists<Record> fields;
};

// Sorts the records of one section into gone, added and changed. pairRecords decides which case
// applies and calls one of the three functions below with positions in the old turn, the new turn
// or both.
template <typename Record>
void compareSection(SectionDiff& section, std::span<const Record> before,
                    std::span<const Record> after, const SectionRules<Record>& rules,
                    const ComputeContext& context) {
  const auto identity = [&](const Record& record, std::uint32_t position) {
    RecordIdentity named = rules.identity(record, context.reference);
    // The naming rules see only the record and leave the position at 0, so it is filled in here.
    // It counts in the record's own turn: the old one for gone records, the new one for added and
    // changed ones.
    named.position = position;
    return named;
  };
  pairRecords(
      before, after, rules.match,
      [&](std::uint32_t i) { section.gone.push_back(identity(before[i], i)); },
      [&](std::uint32_t j) { section.added.push_back(identity(after[j], j)); },
      [&](std::uint32_t i, std::uint32_t j) {
        // A pair without differences leaves no entry, so every entry in `changed` has at least one
        // field change.
        if (auto changes = changedFields(rules.fields, before[i], after[j], context);
            !changes.empty()) {
          // A changed record goes by its new name and position, even if the name itself is what
          // changed. The distance stays null here; addDistances fills it for targets.
          section.changed.push_back({identity(after[j], j), std::nullopt, std::move(changes)});
        }
      });
}

// Ships and targets: named by their own name and hull.
template <typename Record>
SectionRules<Record> hullRules(FieldLists<Record> fields) {
  return {
      hullMatch<Record>(),
      [](const Record& record, const ReferenceData& reference) {
        return RecordIdentity{record.id, trimmedText(record.name),
                              entryName(findHull(reference, record.hullType))};
      },
      std::move(fields),
  };
}

// Planets and starbases: named by the planet.
template <typename Record>
SectionRules<Record> planetRules(FieldLists<Record> fields) {
  return {
      planetMatch<Record>(),
      [](const Record& planet, const ReferenceData& reference) {
        // Planets and starbases have no hull, so that name is null, and the planet number serves
        // as the key for both.
        return RecordIdentity{planet.planetId,
                              nameOrNull(findPlanetName(reference, planet.planetId)), std::nullopt};
      },
      std::move(fields),
  };
}

// A target that moved says how far, beside its changed fields.
void addDistances(SectionDiff& targets) {
  // Works from the field changes already found, so it must run after the targets are compared. A
  // coordinate that did not change has no entry and keeps its difference of 0: a target going from
  // x 1000 to 1030 with the same y gives dx 30 or -30 and dy 0.
  for (ChangedRecord& record : targets.changed) {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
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
  // The view points into the message entry itself, so it is valid only as long as the turn that
  // holds the entry.
  const auto bytes = storedMessageText(message);
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

MessageDiff compareMessages(const ResultData& before, const ResultData& after) {
  MessageDiff messages{before.messageCount, after.messageCount, {}};
  // A multiset, because the same text may occur several times in one turn and each copy has to be
  // matched by its own counterpart.
  std::multiset<std::string_view> oldTexts;
  for (std::size_t m = 0; m < before.messageCount && m < messageCapacity; ++m)
    oldTexts.insert(storedText(before.messageEntries[m]));
  for (std::size_t m = 0; m < after.messageCount && m < messageCapacity; ++m) {
    const MessageEntry& message = after.messageEntries[m];
    const auto known = oldTexts.find(storedText(message));
    if (known != oldTexts.end()) {
      // Erasing through the iterator removes one copy; erasing by value would remove all equal
      // ones. With a text held twice in the old turn and three times in the new one, the first two
      // use up the old copies and the third is listed as added.
      oldTexts.erase(known);
      continue;
    }
    const std::vector<std::string> lines = decodeMessageLines(storedMessageText(message));
    // Only the first line is kept, which relies on decodeMessageLines returning at least one. The
    // number counts from 1, so index 0 becomes message 1.
    messages.added.push_back({static_cast<std::uint32_t>(m + 1), utf8FromCp437(lines.front())});
  }
  return messages;
}

// Gives a combat record as one string of its encoded bytes, which can be ordered and compared
// whole. The string is built from a byte range, so zero bytes inside it do not end it.
std::string combatBytes(const CombatRecord& record) {
  std::array<std::uint8_t, combat_layout::size> bytes{};
  encodeCombatRecord(record, bytes);
  return std::string(bytes.begin(), bytes.end());
}

CombatDiff compareCombat(const ResultData& before, const ResultData& after) {
  CombatDiff combat{before.combatCount, after.combatCount, {}};
  // Holds the strings themselves, not views as for messages, because the encoded bytes exist only
  // as temporaries. Equal records are again used up one for one.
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

SectionDiff compareScores(const ResultData& before, const ResultData& after,
                          const ComputeContext& context) {
  SectionDiff scores;
  for (std::uint32_t race = 1; race <= raceCount; ++race) {
    auto changes = changedFields(scoreFields(), before.turnInfo.scores[race - 1],
                                 after.turnInfo.scores[race - 1], context);
    if (changes.empty()) continue;
    // The race stands both as key and as position, so positions in this section start at 1, unlike
    // those of the record sections.
    scores.changed.push_back({{race, raceNameText(context.reference, race), std::nullopt, race},
                              std::nullopt,
                              std::move(changes)});
  }
  return scores;
}

TurnHeader header(const ResultData& result, const ReferenceData& reference,
                  const std::string& fileName) {
  const TurnInfo& info = result.turnInfo;
  // The timestamp is cut by fixed lengths, 10 characters and then 8, and no NUL is looked for;
  // with the blank between them the two parts make 19 characters.
  return {printableName(fileName),
          info.player,
          raceNameText(reference, info.player),
          info.turn,
          utf8FromCp437(std::string_view(info.timestamp.data(), 10)) + " " +
              utf8FromCp437(std::string_view(info.timestamp.data() + 10, 8)),
          info.scores};
}

}  // namespace

TurnDiff compareTurns(const TurnPair& pair) {
  const ResultData& before = pair.oldTurn;
  const ResultData& after = pair.newTurn;
  // One index serves every location text of both turns.
  std::optional<StarChartIndex> chart;
  // The index is built before the context, which takes a pointer to it. Both are locals of this
  // function, so nothing placed in the result may refer to the context or the index.
  if (pair.settings.useXyplan) chart = indexStarChart(pair.reference);
  const ComputeContext context{pair.reference, pair.settings.useXyplan, chart ? &*chart : nullptr};
  TurnDiff diff;
  diff.oldTurn = header(before, pair.reference, pair.oldFileName);
  diff.newTurn = header(after, pair.reference, pair.newFileName);
  for (std::uint32_t race = 1; race <= raceCount; ++race)
    diff.raceNames[race - 1] = raceNameText(pair.reference, race);
  if (pair.settings.useXyplan) diff.starChart = printableName(pair.settings.xyplanFileName);
  compareSection(diff.ships, records(before.shipRecords, before.shipCount),
                 records(after.shipRecords, after.shipCount), hullRules(shipFields()), context);
  compareSection(diff.planets, records(before.planetRecords, before.planetCount),
                 records(after.planetRecords, after.planetCount), planetRules(planetFields()),
                 context);
  compareSection(diff.starbases, records(before.starbaseRecords, before.starbaseCount),
                 records(after.starbaseRecords, after.starbaseCount), planetRules(starbaseFields()),
                 context);
  compareSection(diff.targets, records(before.targetRecords, before.targetCount),
                 records(after.targetRecords, after.targetCount), hullRules(targetFields()),
                 context);
  addDistances(diff.targets);
  diff.messages = compareMessages(before, after);
  diff.combat = compareCombat(before, after);
  diff.scores = compareScores(before, after, context);
  return diff;
}

bool isEmpty(const SectionDiff& section) {
  return section.added.empty() && section.gone.empty() && section.changed.empty();
}
bool isEmpty(const MessageDiff& messages) {
  // Equal counts are needed as well as an empty list. If the old turn held three messages and the
  // new one repeats two of them, nothing is added, yet one is gone. With equal counts and nothing
  // added, every old message has found its match. The combat test below works the same way.
  return messages.oldCount == messages.newCount && messages.added.empty();
}
bool isEmpty(const CombatDiff& combat) {
  return combat.oldCount == combat.newCount && combat.added.empty();
}

}  // namespace quellmar
