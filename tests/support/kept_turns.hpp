// Kept turns for the tests of stepping and of a record's history: the demo's turns
// 37 on (38 with one change of every kind, then each turn after the last), and the
// steps through them as --history gives them, the newest given and shown.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "shell/turn_steps.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar::testing {

inline std::vector<std::unique_ptr<ResultData>> demoTurns(std::size_t count) {
  std::vector<std::unique_ptr<ResultData>> turns;
  turns.push_back(builder::makeDemoGame().result);
  turns.push_back(builder::makeNextDemoTurn(*turns.back()));
  while (turns.size() < count) turns.push_back(builder::makeFollowingDemoTurn(*turns.back()));
  return turns;
}

// The older turns load from `turns` as they are needed, counted in `loads`; turn
// `failing` never loads, as a kept file that is damaged.
inline TurnSteps keptSteps(const std::vector<std::unique_ptr<ResultData>>& turns, int& loads,
                           std::size_t failing = static_cast<std::size_t>(-1)) {
  TurnSteps steps;
  for (const auto& turn : turns)
    steps.turns.push_back({turn->turnInfo.turn, nullptr, nullptr, false});
  steps.turns.back().result = turns.back().get();
  steps.turns.back().given = true;
  steps.load = [&turns, &loads, failing](std::size_t index, ResultData& into) -> LoadStatus {
    ++loads;
    if (index == failing)
      return LoadError{LoadFailure::endsEarly, "turn 38 in game.db", "ship record 3", 40};
    into = *turns[index];
    return {};
  };
  showTurn(steps, steps.turns.size() - 1);
  return steps;
}

}  // namespace quellmar::testing
