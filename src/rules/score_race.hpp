// The score race: what every race had in each turn at hand, and where a plot of it
// on a grid of cells puts each value, each axis label and each legend entry. A
// race with nothing in a turn (no planet, base or ship) has no value there: it
// draws nothing and ranks after every race that has one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/reference_data.hpp"
#include "data/turn_records.hpp"

namespace quellmar {

// What is plotted, in the order Left and Right step through.
enum class RaceQuantity : std::uint8_t { score, planets, bases, warships, freighters };
inline constexpr std::size_t raceQuantityCount = 5;

// "score", "planets", "bases", "warships", "freighters".
std::string_view quantityName(RaceQuantity quantity);

// One turn's score rows, [r - 1] for race r.
struct RaceTurn {
  std::uint16_t turn = 0;
  std::array<ScoreEntry, raceCount> scores{};
};

// The race's value in that row; nothing when the row is all zero.
std::optional<std::int64_t> raceValue(const ScoreEntry& entry, RaceQuantity quantity);

// The value axis from 0 to `top` in `ticks` equal steps of `step`, each a round
// number (1, 2 or 5 times a power of ten), `top` at least the largest value.
struct PlotScale {
  std::int64_t step = 1;
  int ticks = 1;
  std::int64_t top = 1;
};

// For `rows` rows of plot: a tick about every five rows.
PlotScale plotScale(std::int64_t largest, int rows);

// The largest value any race has in any of the turns; 0 when none has one.
std::int64_t largestValue(std::span<const RaceTurn> turns, RaceQuantity quantity);

// The row of a value, 0 the bottom row and rows - 1 the top, rounded to nearest.
int plotRow(std::int64_t value, const PlotScale& scale, int rows);

// The row from the bottom (0 to rows - 1) that carries the label of tick `tick`
// (0 for the axis' foot, `scale.ticks` for its top).
int tickRow(int tick, const PlotScale& scale, int rows);

// The column (0 to columns - 1) of turn `index` of `count`, the first at the left
// edge and the last at the right one; a single turn in the middle.
int plotColumn(std::size_t index, std::size_t count, int columns);

// A value short enough for the axis (6 characters at most): 950, 9500, 12k, 1.5M, 10M.
std::string axisLabel(std::int64_t value);

struct TurnLabel {
  int column = 0;  // of its first character, 0 to columns - 1
  std::string text;
};

// Turn numbers under the turn axis, left to right, where they fit with a blank
// between: always the first turn, the last where there is room for it, and the
// others between as they fit.
std::vector<TurnLabel> turnAxisLabels(std::span<const RaceTurn> turns, int columns);

// A cell of the plot: a race's value at a turn (`point`), or a dot on the way to
// the race's next point.
struct PlotMark {
  int column = 0;  // 0 to columns - 1
  int row = 0;     // from the bottom, 0 to rows - 1
  int race = 0;    // 1 to 11
  bool point = true;
};

// Every race's marks, race by race, `player` last, so that where marks share a
// cell the later one stands on top and the player's own line is never hidden.
std::vector<PlotMark> plotMarks(std::span<const RaceTurn> turns, RaceQuantity quantity,
                                const PlotScale& scale, int columns, int rows, int player);

// One turn as a bar a race: the bar's columns and its height in half rows.
struct PlotBar {
  int race = 0;
  int column = 0;  // its first column, 0 to columns - 1
  int width = 1;
  int halfRows = 0;  // 0 for no value or 0
};

std::vector<PlotBar> plotBars(const RaceTurn& turn, RaceQuantity quantity, const PlotScale& scale,
                              int columns, int rows);

struct LegendEntry {
  int race = 0;
  std::optional<std::int64_t> latest;  // in the last turn
  std::optional<std::int64_t> change;  // since the turn before; nothing with one turn
  int rank = 0;                        // 1 for the most; 0 without a value
};

// Every race, by rank: the most first, equal values in race order, the races
// without a value last in race order.
std::vector<LegendEntry> raceLegend(std::span<const RaceTurn> turns, RaceQuantity quantity);

}  // namespace quellmar
