// The score race on the whole terminal, opened by G: every race's score by turn
// over the turns at hand (the kept turns of a history, the two of --since, or the
// one turn file), with a legend by rank. Left and Right choose what is plotted;
// Esc, G and q close it back to the frame as it was.
#pragma once

#include <vector>

#include "rules/score_race.hpp"
#include "shell/key_table.hpp"

namespace quellmar {

struct ScoreRaceState {
  std::vector<RaceTurn> turns;  // read when the page opens, oldest first
  RaceQuantity quantity = RaceQuantity::score;
  // The kept turns `turns` were read from: they stay the same for the whole run,
  // so the page opens again without reading them again.
  const void* readFrom = nullptr;
};

Page scoreRacePage();

// The page's own keys, for the registry.
RegisteredKeyTable scoreRaceKeyTable();

}  // namespace quellmar
