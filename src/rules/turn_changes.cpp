/*
 * Answers, record by record, how a new turn differs from an older one. matchTurns runs first and
 * stores, for each of four tables, where every new record stood in the old turn; the per-section
 * functions then look up that position and compare the two records when asked. Score rows need no
 * matching, since the race number selects the same row in both turns. The result keeps only a
 * pointer to the old turn, so the caller passes the new turn again with each question, and it must
 * be the one that was matched.
 */
#include "rules/turn_changes.hpp"

#include <algorithm>

#include "rules/record_comparison.hpp"

namespace quellmar {

namespace {

template <typename Record>
void matchSection(OldPositions& positions, std::span<const Record> before,
                  std::span<const Record> after, const MatchRules<Record>& rules) {
  // The tables start out zeroed, and 0 is a valid old position. Without this fill, each unmatched
  // record would pass for the successor of the old turn's first record.
  positions.fill(noOldRecord);
  // Records found in one turn only need no action here: a gone one has no place in the new turn,
  // and an added one keeps noOldRecord.
  pairRecords(
      before, after, rules, [](std::uint32_t) {}, [](std::uint32_t) {},
      [&](std::uint32_t i, std::uint32_t j) { positions[j] = static_cast<std::int16_t>(i); });
}

template <typename Record, std::size_t capacity>
RecordChanges sectionChanges(const TurnChanges& changes, const OldPositions& positions,
                             const std::array<Record, capacity>& beforeTable,
                             const std::array<Record, capacity>& afterTable, std::size_t position,
                             const FieldLists<Record>& fields, const ComputeContext& context) {
  if (changes.oldTurn == nullptr || position >= positions.size()) return {};
  const std::int16_t old = positions[position];
  // A new record has no old values to compare, so its list stays empty and only the flag tells it
  // from an unchanged one.
  if (old == noOldRecord) return {true, {}};
  return {false, changedFields(fields, beforeTable[static_cast<std::size_t>(old)],
                               afterTable[position], context)};
}

}  // namespace

TurnChanges matchTurns(const ResultData& before, const ResultData& after) {
  TurnChanges changes;
  changes.oldTurn = &before;
  matchSection(changes.ships, records(before.shipRecords, before.shipCount),
               records(after.shipRecords, after.shipCount), hullMatch<ShipRecord>());
  matchSection(changes.planets, records(before.planetRecords, before.planetCount),
               records(after.planetRecords, after.planetCount), planetMatch<PlanetRecord>());
  matchSection(changes.starbases, records(before.starbaseRecords, before.starbaseCount),
               records(after.starbaseRecords, after.starbaseCount), planetMatch<StarbaseRecord>());
  matchSection(changes.targets, records(before.targetRecords, before.targetCount),
               records(after.targetRecords, after.targetCount), hullMatch<TargetRecord>());
  return changes;
}

RecordChanges shipChanges(const TurnChanges& changes, const ResultData& after,
                          const ComputeContext& context, std::size_t position) {
  // This test must come before the call, because the argument list already reads the tables
  // through oldTurn; the same test inside sectionChanges would be too late.
  if (changes.oldTurn == nullptr) return {};
  return sectionChanges(changes, changes.ships, changes.oldTurn->shipRecords, after.shipRecords,
                        position, shipFields(), context);
}
RecordChanges planetChanges(const TurnChanges& changes, const ResultData& after,
                            const ComputeContext& context, std::size_t position) {
  if (changes.oldTurn == nullptr) return {};
  return sectionChanges(changes, changes.planets, changes.oldTurn->planetRecords,
                        after.planetRecords, position, planetFields(), context);
}
RecordChanges starbaseChanges(const TurnChanges& changes, const ResultData& after,
                              const ComputeContext& context, std::size_t position) {
  if (changes.oldTurn == nullptr) return {};
  return sectionChanges(changes, changes.starbases, changes.oldTurn->starbaseRecords,
                        after.starbaseRecords, position, starbaseFields(), context);
}
RecordChanges targetChanges(const TurnChanges& changes, const ResultData& after,
                            const ComputeContext& context, std::size_t position) {
  if (changes.oldTurn == nullptr) return {};
  return sectionChanges(changes, changes.targets, changes.oldTurn->targetRecords,
                        after.targetRecords, position, targetFields(), context);
}
RecordChanges scoreChanges(const TurnChanges& changes, const ResultData& after,
                           const ComputeContext& context, std::uint32_t race) {
  // Race 0 must be turned away before the subtraction, as race - 1 would wrap to a huge index in
  // unsigned arithmetic.
  if (changes.oldTurn == nullptr || race < 1 || race > raceCount) return {};
  return {false, changedFields(scoreFields(), changes.oldTurn->turnInfo.scores[race - 1],
                               after.turnInfo.scores[race - 1], context)};
}

// Gives false for every field of a new record, whose value list is empty, so a caller that marks
// new records has to look at isNew as well.
bool hasChanged(const RecordChanges& record, std::string_view field) {
  return std::any_of(record.values.begin(), record.values.end(),
                     [&](const FieldChange& change) { return change.field == field; });
}

std::size_t changedCount(const RecordChanges& record) {
  return record.values.size();
}

}  // namespace quellmar
