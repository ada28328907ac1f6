// The pages' record-by-record questions answer exactly what the whole comparison
// of two turns reports: the same records new, the same values changed.
#include "rules/turn_changes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "rules/turn_diff.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

// game.result is the old turn and next is the new one.
struct Pair {
  builder::DemoGame game;
  std::unique_ptr<ResultData> next;
};

// Every record of a section: new exactly when the comparison lists it as new (by
// key, in file order), and its changes exactly the comparison's for its key.
template <typename Record, typename Ask>
void expectSectionAgrees(const SectionDiff& section,
                         const std::array<Record, recordCapacity>& table, std::size_t count,
                         std::uint32_t (*key)(const Record&), Ask ask) {
  // A working list of the keys still to be met: each new record strikes one out, so a key the
  // table never yields is left over and fails the check after the loop.
  std::vector<std::uint32_t> added;
  for (const RecordIdentity& record : section.added) added.push_back(record.key);
  std::size_t changedSeen = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const RecordChanges asked = ask(n);
    const std::uint32_t k = key(table[n]);
    const auto listed = std::find(added.begin(), added.end(), k);
    EXPECT_EQ(asked.isNew, listed != added.end()) << "key " << k;
    if (asked.isNew) {
      added.erase(listed);
      continue;
    }
    const auto changed = std::find_if(section.changed.begin(), section.changed.end(),
                                      [&](const ChangedRecord& r) { return r.record.key == k; });
    // A record the comparison does not list as changed must report no changes of its own.
    if (changed == section.changed.end()) {
      EXPECT_EQ(changedCount(asked), 0u) << "key " << k;
      continue;
    }
    // Counted so that the last check notices a listed change that no record of the table accounts
    // for.
    ++changedSeen;
    // The counts must agree before values are compared by position; ASSERT leaves this helper at a
    // mismatch, and the other sections are still checked.
    ASSERT_EQ(changedCount(asked), changed->changes.size()) << "key " << k;
    for (std::size_t c = 0; c < asked.values.size(); ++c) {
      EXPECT_EQ(asked.values[c].field, changed->changes[c].field);
      EXPECT_EQ(asked.values[c].oldValue, changed->changes[c].oldValue);
      EXPECT_TRUE(hasChanged(asked, changed->changes[c].field));
    }
  }
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(changedSeen, section.changed.size());
}

// Runs both routes over the same two turns: compareTurns builds the whole report at once, while
// matchTurns prepares what the per-record questions then use. The flag goes into the settings of
// the one and the context of the other, so both work under the same rule.
void expectAgrees(const Pair& pair, bool useXyplan) {
  const ResultData& before = *pair.game.result;
  const ResultData& after = *pair.next;
  StartupSettings settings;
  settings.useXyplan = useXyplan;
  const TurnDiff diff = compareTurns({before, after, *pair.game.reference, settings, "a", "b"});
  const TurnChanges changes = matchTurns(before, after);
  const ComputeContext context{*pair.game.reference, useXyplan, nullptr};
  const auto id = [](const auto& record) -> std::uint32_t { return record.id; };
  const auto planetId = [](const auto& record) -> std::uint32_t { return record.planetId; };
  // Record is named explicitly because it cannot be deduced from a lambda given for the key
  // function pointer. Once it is named, the lambda converts, as it captures nothing.
  expectSectionAgrees<ShipRecord>(
      diff.ships, after.shipRecords, after.shipCount, id,
      [&](std::size_t n) { return shipChanges(changes, after, context, n); });
  expectSectionAgrees<PlanetRecord>(
      diff.planets, after.planetRecords, after.planetCount, planetId,
      [&](std::size_t n) { return planetChanges(changes, after, context, n); });
  expectSectionAgrees<StarbaseRecord>(
      diff.starbases, after.starbaseRecords, after.starbaseCount, planetId,
      [&](std::size_t n) { return starbaseChanges(changes, after, context, n); });
  expectSectionAgrees<TargetRecord>(
      diff.targets, after.targetRecords, after.targetCount, id,
      [&](std::size_t n) { return targetChanges(changes, after, context, n); });
  // For scores only the number of changed rows is compared, not the values. Races are asked for by
  // number from 1, unlike the records above, which go by index from 0.
  std::size_t scoreRows = 0;
  for (std::uint32_t race = 1; race <= raceCount; ++race)
    scoreRows += changedCount(scoreChanges(changes, after, context, race)) > 0 ? 1u : 0u;
  EXPECT_EQ(scoreRows, diff.scores.changed.size());
}

TEST(TurnChanges, EachRecordAsTheWholeComparisonSaysOnTheDemoPair) {
  // next starts out null because the new turn is built from the old result, which the pair must
  // own first.
  Pair pair{builder::makeDemoGame(), nullptr};
  pair.next = builder::makeNextDemoTurn(*pair.game.result);
  // The same pair serves both settings of the flag, since expectAgrees only reads it.
  expectAgrees(pair, true);
  expectAgrees(pair, false);
}

TEST(TurnChanges, EachRecordAsTheWholeComparisonSaysWhenEveryRecordChanged) {
  Pair pair{builder::makeFullGame(), nullptr};
  pair.next = builder::makeFullNextTurn(*pair.game.result);
  expectAgrees(pair, true);
}

TEST(TurnChanges, WithoutAnOldTurnNothingIsNewOrChanged) {
  const builder::DemoGame game = builder::makeDemoGame();
  // A default TurnChanges that never went through matchTurns stands for a missing old turn. Every
  // record would be unmatched then, yet none may count as new.
  const TurnChanges none;
  const ComputeContext context{*game.reference, true, nullptr};
  const RecordChanges ship = shipChanges(none, *game.result, context, 0);
  EXPECT_FALSE(ship.isNew);
  EXPECT_EQ(changedCount(ship), 0u);
  EXPECT_FALSE(hasChanged(scoreChanges(none, *game.result, context, 4), "score"));
}

}  // namespace
}  // namespace quellmar
