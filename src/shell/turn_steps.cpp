/*
 * Keeps a small window of loaded turns around the one on show and carries the cursor's records
 * from turn to turn. stepTo finds each record in the other turn while both are loaded, then
 * showTurn moves `shown`, matches the turn with the one before it and frees those out of reach.
 * loadAhead fills the window between steps, and shownView turns the state into what the pages
 * draw. peekTurn stays outside all this: it takes the steps as const and loads into the caller's
 * buffer.
 */
#include "shell/turn_steps.hpp"

#include <array>
#include <utility>
#include <vector>

#include "rules/nearest_record.hpp"

namespace quellmar {
namespace {

// Loads kept turn `index`, which is not loaded, with `steps.load`.
LoadStatus loadKeptTurn(TurnSteps& steps, std::size_t index) {
  // Loading goes into a fresh object, so a failed load leaves the entry as it was, still marked as
  // not loaded.
  auto loaded = std::make_unique<ResultData>();
  if (LoadStatus error = steps.load(index, *loaded)) return error;
  steps.turns[index].owned = std::move(loaded);
  steps.turns[index].result = steps.turns[index].owned.get();
  return std::nullopt;
}

// `failedAhead` is not looked at here, so a step tries again a turn that failed ahead and gets the
// error text for it.
bool ensureLoaded(TurnSteps& steps, std::size_t index) {
  StepTurn& turn = steps.turns[index];
  if (turn.result != nullptr) return true;
  if (!steps.load) {
    steps.failure = "turn " + std::to_string(turn.number) + " is not loaded";
    return false;
  }
  if (const LoadStatus error = loadKeptTurn(steps, index)) {
    steps.failure = loadErrorText(*error);
    return false;
  }
  return true;
}

// The turns a step either way needs: the shown one, the one it is compared with,
// the one before that (for <) and the one after the shown one (for >).
bool withinAStep(const TurnSteps& steps, std::size_t n) {
  // Adding 2 to `n` rather than taking it from `shown` keeps the unsigned sum from wrapping when
  // `shown` is 0 or 1. With turn 5 on show, turns 3 to 6 stay.
  return n + 2 >= steps.shown && n <= steps.shown + 1;
}

void letGoOfTheOthers(TurnSteps& steps) {
  for (std::size_t n = 0; n < steps.turns.size(); ++n) {
    StepTurn& turn = steps.turns[n];
    if (turn.given || withinAStep(steps, n)) continue;
    turn.owned.reset();
    turn.result = nullptr;
  }
}

// The record number in the other turn: its own self there, or else for ships and
// targets, which move, the other turn's record nearest to where it is.
template <bool nearest, typename Record, std::size_t N>
std::uint16_t recordThere(std::uint16_t record, const OldPositions& positions,
                          const std::array<Record, N>& mine, std::uint16_t myCount,
                          const std::array<Record, N>& theirs, std::uint16_t theirCount) {
  // Record numbers count from 1 and positions from 0: record 5 looks at positions[4], and a 7
  // found there comes back as record 8. A record of 0 is treated like the first.
  const std::size_t position = record > 0 ? record - 1u : 0u;
  if (position >= positions.size()) return record;
  const std::int16_t there = positions[position];
  if (there != noOldRecord) return static_cast<std::uint16_t>(there + 1);
  if constexpr (nearest) {
    // Past the turn's own records there are no coordinates to search from, so the number is kept.
    if (position >= myCount || position >= mine.size()) return record;
    std::vector<PlacedRecord> placed;
    placed.reserve(theirCount);
    for (std::size_t n = 0; n < theirCount && n < theirs.size(); ++n)
      placed.push_back({theirs[n].id, theirs[n].x, theirs[n].y});
    // `placed` is filled in record order without gaps, so the index found is also the position in
    // `theirs`.
    const auto found = nearestRecord(placed, mine[position].x, mine[position].y);
    return found ? static_cast<std::uint16_t>(*found + 1) : record;
  } else {
    return record;
  }
}

}  // namespace

// `newer` is only pointed to, so it must outlive the steps; `older` is owned by them. Both count
// as given, which is why showTurn has nothing to load here and its answer can be ignored.
TurnSteps sinceSteps(std::unique_ptr<ResultData> older, const ResultData& newer) {
  TurnSteps steps;
  StepTurn& first = steps.turns.emplace_back();
  first.number = older->turnInfo.turn;
  first.owned = std::move(older);
  first.result = first.owned.get();
  first.given = true;
  // Adding this entry may move the vector's storage, so `first` must not be used from here on.
  StepTurn& second = steps.turns.emplace_back();
  second.number = newer.turnInfo.turn;
  second.result = &newer;
  second.given = true;
  showTurn(steps, 1);
  return steps;
}

bool showTurn(TurnSteps& steps, std::size_t index) {
  if (index >= steps.turns.size()) return false;
  if (!ensureLoaded(steps, index)) return false;
  // Both turns are secured before `shown` or `changes` is touched, so a failure leaves the display
  // state whole.
  if (index > 0 && !ensureLoaded(steps, index - 1)) return false;
  steps.shown = index;
  steps.failure.clear();
  steps.changes = index > 0 ? matchTurns(*steps.turns[index - 1].result, *steps.turns[index].result)
                            : TurnChanges{};
  // Comes after `shown` is set, because the window is measured from it.
  letGoOfTheOthers(steps);
  return true;
}

void loadAhead(TurnSteps& steps, const KeyWaiting& keyWaiting) {
  if (!steps.load || steps.shown >= steps.turns.size()) return;
  // Past the end where there is no such turn.
  const std::size_t beforeCompared = steps.shown >= 2 ? steps.shown - 2 : steps.turns.size();
  for (const std::size_t index : {beforeCompared, steps.shown + 1}) {
    if (index >= steps.turns.size()) continue;
    StepTurn& turn = steps.turns[index];
    if (turn.result != nullptr || turn.failedAhead) continue;
    // Asked before each load, not once, so a key pressed during the first load puts off the
    // second.
    if (keyWaiting && keyWaiting()) return;
    // The error text is dropped and `failure` left alone, since no step has been asked for yet.
    if (loadKeptTurn(steps, index)) turn.failedAhead = true;
  }
}

bool stepTo(TurnSteps& steps, std::size_t index, BrowseState& state) {
  if (index >= steps.turns.size() || steps.shown >= steps.turns.size()) return false;
  // Needed before matching, which reads both turns; the one on show is still loaded at this point.
  if (!ensureLoaded(steps, index)) return false;
  // Where each record of the turn on show is in the other turn: for the turn just
  // before it, the matching its marks already made.
  const TurnChanges there =
      index + 1 == steps.shown && steps.changes.oldTurn == steps.turns[index].result
          ? steps.changes
          : matchTurns(*steps.turns[index].result, *steps.turns[steps.shown].result);
  const ResultData& theirs = *steps.turns[index].result;
  const ResultData& mine = *steps.turns[steps.shown].result;
  auto& records = state.cursor.recordNumber;
  std::uint16_t& ship = records[section::ships - 1];
  std::uint16_t& planet = records[section::planets - 1];
  std::uint16_t& base = records[section::starbases - 1];
  std::uint16_t& target = records[section::targets - 1];
  // Worked out before the step, which may let go of the turn on show.
  const std::uint16_t shipThere = recordThere<true>(
      ship, there.ships, mine.shipRecords, mine.shipCount, theirs.shipRecords, theirs.shipCount);
  const std::uint16_t planetThere =
      recordThere<false>(planet, there.planets, mine.planetRecords, mine.planetCount,
                         theirs.planetRecords, theirs.planetCount);
  const std::uint16_t baseThere =
      recordThere<false>(base, there.starbases, mine.starbaseRecords, mine.starbaseCount,
                         theirs.starbaseRecords, theirs.starbaseCount);
  const std::uint16_t targetThere =
      recordThere<true>(target, there.targets, mine.targetRecords, mine.targetCount,
                        theirs.targetRecords, theirs.targetCount);
  // The cursor is written only after this succeeds, so a failed step leaves every section on its
  // old record.
  if (!showTurn(steps, index)) return false;
  ship = shipThere;
  planet = planetThere;
  base = baseThere;
  target = targetThere;
  return true;
}

ViewContext shownView(const ViewContext& base, const TurnSteps* steps) {
  if (steps == nullptr || steps->shown >= steps->turns.size()) return base;
  const StepTurn& shown = steps->turns[steps->shown];
  if (shown.result == nullptr) return base;
  const KeptRange kept{steps->turns.size() > 1, steps->turns.front().number,
                       steps->turns.back().number};
  // The view borrows the turn and the changes from `steps`, so it must be made anew after a step.
  // On the first turn `oldTurn` is null and no changes are passed.
  return ViewContext{*shown.result,
                     base.reference,
                     base.settings,
                     base.screen,
                     steps->changes.oldTurn != nullptr ? &steps->changes : nullptr,
                     kept};
}

std::shared_ptr<void> readingTogether(const TurnSteps& steps) {
  return steps.readTogether ? steps.readTogether() : nullptr;
}

std::size_t keptTurnCount(const TurnSteps& steps) {
  return steps.turns.size();
}

std::uint16_t keptTurnNumber(const TurnSteps& steps, std::size_t index) {
  return index < steps.turns.size() ? steps.turns[index].number : 0;
}

const ResultData* peekTurn(const TurnSteps& steps, std::size_t index,
                           std::unique_ptr<ResultData>& scratch, std::string& failure,
                           SectionSet wanted) {
  if (index >= steps.turns.size()) return nullptr;
  // A turn already loaded is returned whole, whatever `wanted` says, and `scratch` stays
  // untouched.
  if (steps.turns[index].result != nullptr) return steps.turns[index].result;
  if (!steps.load) return nullptr;
  // One buffer serves a whole walk: the next peek that loads overwrites it, so callers copy what
  // they need first.
  if (!scratch) scratch = std::make_unique<ResultData>();
  const LoadStatus error = steps.loadSections && wanted != allSections
                               ? steps.loadSections(index, wanted, *scratch)
                               : steps.load(index, *scratch);
  if (error) {
    failure = loadErrorText(*error);
    return nullptr;
  }
  return scratch.get();
}

}  // namespace quellmar
