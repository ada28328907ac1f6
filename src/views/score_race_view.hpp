// The score race on the whole terminal: a plot of every race's score (or planets,
// bases, warships, freighters) by turn, the value axis on the left and the turns
// below, each race in its own colour and mark and the player's own in white; one
// turn is a bar a race. Beside it a legend of every race by rank, with its latest
// value and its change since the turn before; the keys on the last row.
#pragma once

#include <array>
#include <span>
#include <string>

#include "data/reference_data.hpp"
#include "rules/score_race.hpp"
#include "screen/display.hpp"

namespace quellmar {

struct ScoreRaceView {
  std::span<const RaceTurn> turns;  // oldest first
  RaceQuantity quantity = RaceQuantity::score;
  int player = 0;
  std::array<std::string, raceCount> names{};  // code page bytes, [r - 1] for race r
  bool plainGlyphs = false;                    // the terminal shows ASCII only
};

// The legend's width, at the grid's right edge; the plot takes the rest.
inline constexpr int raceLegendWidth = 36;

void drawScoreRace(CellGrid& grid, const ScoreRaceView& view);

}  // namespace quellmar
