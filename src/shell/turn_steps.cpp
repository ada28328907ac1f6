#include "shell/turn_steps.hpp"

#include <utility>

namespace quellmar {
namespace {

bool ensureLoaded(TurnSteps& steps, std::size_t index) {
  StepTurn& turn = steps.turns[index];
  if (turn.result != nullptr) return true;
  if (!steps.load) {
    steps.failure = "turn " + std::to_string(turn.number) + " is not loaded";
    return false;
  }
  auto loaded = std::make_unique<ResultData>();
  if (const LoadStatus error = steps.load(index, *loaded)) {
    steps.failure = loadErrorText(*error);
    return false;
  }
  turn.owned = std::move(loaded);
  turn.result = turn.owned.get();
  return true;
}

// Only the shown turn and the one it is compared with stay loaded.
void letGoOfTheOthers(TurnSteps& steps) {
  for (std::size_t n = 0; n < steps.turns.size(); ++n) {
    StepTurn& turn = steps.turns[n];
    if (turn.given || n == steps.shown || n + 1 == steps.shown) continue;
    turn.owned.reset();
    turn.result = nullptr;
  }
}

void keepRecord(std::uint16_t& record, const OldPositions& positions) {
  const std::size_t position = record > 0 ? record - 1u : 0u;
  if (position >= positions.size()) return;
  const std::int16_t there = positions[position];
  if (there != noOldRecord) record = static_cast<std::uint16_t>(there + 1);
}

}  // namespace

TurnSteps sinceSteps(std::unique_ptr<ResultData> older, const ResultData& newer) {
  TurnSteps steps;
  StepTurn& first = steps.turns.emplace_back();
  first.number = older->turnInfo.turn;
  first.owned = std::move(older);
  first.result = first.owned.get();
  first.given = true;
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
  if (index > 0 && !ensureLoaded(steps, index - 1)) return false;
  steps.shown = index;
  steps.failure.clear();
  steps.changes = index > 0 ? matchTurns(*steps.turns[index - 1].result, *steps.turns[index].result)
                            : TurnChanges{};
  letGoOfTheOthers(steps);
  return true;
}

bool stepTo(TurnSteps& steps, std::size_t index, BrowseState& state) {
  if (index >= steps.turns.size() || steps.shown >= steps.turns.size()) return false;
  if (!ensureLoaded(steps, index)) return false;
  // Where each record of the turn on show is in the other turn: for the turn just
  // before it, the matching its marks already made.
  const TurnChanges there =
      index + 1 == steps.shown && steps.changes.oldTurn == steps.turns[index].result
          ? steps.changes
          : matchTurns(*steps.turns[index].result, *steps.turns[steps.shown].result);
  if (!showTurn(steps, index)) return false;
  auto& records = state.cursor.recordNumber;
  keepRecord(records[section::ships - 1], there.ships);
  keepRecord(records[section::planets - 1], there.planets);
  keepRecord(records[section::starbases - 1], there.starbases);
  keepRecord(records[section::targets - 1], there.targets);
  return true;
}

ViewContext shownView(const ViewContext& base, const TurnSteps* steps) {
  if (steps == nullptr || steps->shown >= steps->turns.size()) return base;
  const StepTurn& shown = steps->turns[steps->shown];
  if (shown.result == nullptr) return base;
  const KeptRange kept{steps->turns.size() > 1, steps->turns.front().number,
                       steps->turns.back().number};
  return ViewContext{*shown.result,
                     base.reference,
                     base.settings,
                     base.screen,
                     steps->changes.oldTurn != nullptr ? &steps->changes : nullptr,
                     kept};
}

std::size_t keptTurnCount(const TurnSteps& steps) {
  return steps.turns.size();
}

std::uint16_t keptTurnNumber(const TurnSteps& steps, std::size_t index) {
  return index < steps.turns.size() ? steps.turns[index].number : 0;
}

const ResultData* peekTurn(const TurnSteps& steps, std::size_t index,
                           std::unique_ptr<ResultData>& scratch, std::string& failure) {
  if (index >= steps.turns.size()) return nullptr;
  if (steps.turns[index].result != nullptr) return steps.turns[index].result;
  if (!steps.load) return nullptr;
  if (!scratch) scratch = std::make_unique<ResultData>();
  if (const LoadStatus error = steps.load(index, *scratch)) {
    failure = loadErrorText(*error);
    return nullptr;
  }
  return scratch.get();
}

}  // namespace quellmar
