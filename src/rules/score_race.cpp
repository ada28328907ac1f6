/*
 * Turns the score rows of one or more turns into cell positions, labels and ranks for a plot. A
 * caller takes the largest value, derives a scale from it, and passes that same scale to the
 * marks, bars and tick rows so that they line up. Whether a race has a value at all is decided in
 * raceValue alone, and the plot, bars and legend follow it.
 */
#include "rules/score_race.hpp"

#include <algorithm>

#include "rules/score_table.hpp"

namespace quellmar {
namespace {

constexpr int rowsPerTick = 5;

// Races count from 1, so race 0 would wrap to a huge index; the loops here run from 1 to
// raceCount.
std::size_t at(int race) {
  return static_cast<std::size_t>(race - 1);
}

std::optional<std::int64_t> valueOf(const RaceTurn& turn, int race, RaceQuantity quantity) {
  return raceValue(turn.scores[at(race)], quantity);
}

// value * numerator / denominator, rounded to nearest; all of them at least 0.
std::int64_t scaled(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  // Adding half the denominator, with both sides doubled to stay in integers, rounds a half up: 7
  // * 10 / 20 gives 160 / 40 = 4. The denominator must not be 0, so callers check the scale's top
  // first.
  return (2 * value * numerator + denominator) / (2 * denominator);
}

// One decimal at most: 12k, 12.5k.
std::string withUnit(std::int64_t value, std::int64_t unit, char name) {
  // Cut off, not rounded: 12,560 gives 125 tenths and "12.5k", and 999,999 stays "999.9k" instead
  // of becoming "1000k".
  const std::int64_t tenths = value * 10 / unit;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + name;
}

}  // namespace

std::string_view quantityName(RaceQuantity quantity) {
  switch (quantity) {
    case RaceQuantity::score:
      return "score";
    case RaceQuantity::planets:
      return "planets";
    case RaceQuantity::bases:
      return "bases";
    case RaceQuantity::warships:
      return "warships";
    case RaceQuantity::freighters:
      return "freighters";
  }
  return "score";
}

std::optional<std::int64_t> raceValue(const ScoreEntry& entry, RaceQuantity quantity) {
  // The test looks at all four counts, not at the quantity asked for: a race with 3 planets and no
  // bases has the value 0 for bases, not nothing.
  if (entry.planets == 0 && entry.bases == 0 && entry.warships == 0 && entry.freighters == 0) {
    return std::nullopt;
  }
  switch (quantity) {
    case RaceQuantity::score:
      return std::int64_t{raceScore(entry)};
    case RaceQuantity::planets:
      return std::int64_t{entry.planets};
    case RaceQuantity::bases:
      return std::int64_t{entry.bases};
    case RaceQuantity::warships:
      return std::int64_t{entry.warships};
    case RaceQuantity::freighters:
      return std::int64_t{entry.freighters};
  }
  return std::nullopt;
}

PlotScale plotScale(std::int64_t largest, int rows) {
  // Of the round steps for each number of ticks up to one every five rows, the one
  // whose top is nearest above the largest value; more ticks where two tie.
  PlotScale best;
  bool found = false;
  // For a largest value of 130 on 21 rows, 4 ticks need step 50 (top 200), 3 ticks step 50 (top
  // 150), 2 ticks step 100 and 1 tick step 200, so 3 ticks of 50 win. Fewer than 6 rows still get
  // one tick.
  for (int ticks = std::max(1, (rows - 1) / rowsPerTick); ticks >= 1; --ticks) {
    for (std::int64_t power = 1, step = 0; step == 0; power *= 10) {
      for (const std::int64_t factor : {1, 2, 5}) {
        // Factors and powers rise, so the first step that reaches the largest value is the
        // smallest; a step of 0 means none is found yet. A largest value of 0 takes step 1, which
        // keeps the top above 0.
        if (step == 0 && factor * power * ticks >= largest) step = factor * power;
      }
      // Tick counts fall from loop to loop, so the strict comparison is what keeps the larger
      // count on a tie.
      if (step != 0 && (!found || step * ticks < best.top)) {
        best = {step, ticks, step * ticks};
        found = true;
      }
    }
  }
  return best;
}

std::int64_t largestValue(std::span<const RaceTurn> turns, RaceQuantity quantity) {
  std::int64_t largest = 0;
  for (const RaceTurn& turn : turns) {
    for (int race = 1; race <= static_cast<int>(raceCount); ++race) {
      largest = std::max(largest, valueOf(turn, race, quantity).value_or(0));
    }
  }
  return largest;
}

int plotRow(std::int64_t value, const PlotScale& scale, int rows) {
  if (rows <= 1 || scale.top <= 0) return 0;
  // A value beyond the scale sits on the edge row instead of leaving the grid. With top 150 and 21
  // rows, 130 lands on row 17.
  const std::int64_t kept = std::clamp<std::int64_t>(value, 0, scale.top);
  return static_cast<int>(scaled(kept, rows - 1, scale.top));
}

int tickRow(int tick, const PlotScale& scale, int rows) {
  // Going through plotRow puts a label on the very row where a value equal to its tick is drawn.
  return plotRow(scale.step * tick, scale, rows);
}

int plotColumn(std::size_t index, std::size_t count, int columns) {
  if (columns <= 1) return 0;
  // This also keeps count - 1 from being 0 in the division below.
  if (count <= 1) return (columns - 1) / 2;
  const auto kept = static_cast<std::int64_t>(std::min(index, count - 1));
  // Rounded down: three turns over 80 columns stand at 0, 39 and 79. With more turns than columns,
  // neighbours share a column.
  return static_cast<int>(kept * (columns - 1) / static_cast<std::int64_t>(count - 1));
}

std::string axisLabel(std::int64_t value) {
  if (value < 10'000) return std::to_string(value);
  if (value < 1'000'000) return withUnit(value, 1'000, 'k');
  return withUnit(value, 1'000'000, 'M');
}

std::vector<TurnLabel> turnAxisLabels(std::span<const RaceTurn> turns, int columns) {
  std::vector<TurnLabel> labels;
  if (turns.empty() || columns <= 0) return labels;
  const auto labelAt = [&](std::size_t index) {
    return TurnLabel{plotColumn(index, turns.size(), columns), std::to_string(turns[index].turn)};
  };
  const auto width = [](const TurnLabel& label) { return static_cast<int>(label.text.size()); };
  const auto fits = [&](const TurnLabel& label, int from, int to) {
    return label.column >= from && label.column + width(label) <= to;
  };
  TurnLabel first = labelAt(0);
  if (!fits(first, 0, columns)) return labels;
  labels.push_back(first);
  if (turns.size() == 1) return labels;
  TurnLabel last = labelAt(turns.size() - 1);
  // A two-digit label at column 79 of 80 moves to 78.
  last.column = std::min(last.column, columns - width(last));  // the last ends at the edge
  const bool lastFits = fits(last, first.column + width(first) + 1, columns);
  // The last label's place is reserved before the middle ones are chosen, with one column kept
  // blank in front of it.
  const int limit = lastFits ? last.column - 1 : columns;
  for (std::size_t index = 1; index + 1 < turns.size(); ++index) {
    const TurnLabel label = labelAt(index);
    const TurnLabel& before = labels.back();
    // Each label is measured against the last one kept, not the last one tried. The reference is
    // read before push_back, which may move the labels in memory.
    if (fits(label, before.column + width(before) + 1, limit)) labels.push_back(label);
  }
  if (lastFits) labels.push_back(last);
  return labels;
}

std::vector<PlotMark> plotMarks(std::span<const RaceTurn> turns, RaceQuantity quantity,
                                const PlotScale& scale, int columns, int rows, int player) {
  std::vector<PlotMark> marks;
  std::vector<int> races;
  for (int race = 1; race <= static_cast<int>(raceCount); ++race) {
    if (race != player) races.push_back(race);
  }
  // A player outside the race numbers adds nothing here, and every race is still drawn once.
  if (player >= 1 && player <= static_cast<int>(raceCount)) races.push_back(player);
  for (const int race : races) {
    // The race's last point, while the line goes on from it (a plain flag beside it,
    // as gcc -O3 takes an optional mark for one read uninitialised).
    PlotMark before;
    bool joined = false;
    for (std::size_t index = 0; index < turns.size(); ++index) {
      const std::optional<std::int64_t> value = valueOf(turns[index], race, quantity);
      if (!value) {
        joined = false;  // a turn without it breaks the line
        continue;
      }
      const PlotMark point{plotColumn(index, turns.size(), columns), plotRow(*value, scale, rows),
                           race, true};
      if (joined && point.column - before.column > 1) {
        const int across = point.column - before.column;
        for (int step = 1; step < across; ++step) {
          // From row 2 to row 5 over 4 columns the dots fall on rows 3, 4 and 4. Integer division
          // cuts toward 0, so a falling line subtracts the half that a rising one adds.
          const int rise = point.row - before.row;
          // Rounded to nearest, whichever way the line goes.
          const int row =
              before.row + (2 * rise * step + (rise >= 0 ? across : -across)) / (2 * across);
          marks.push_back({before.column + step, row, race, false});
        }
      }
      marks.push_back(point);
      before = point;
      joined = true;
    }
  }
  return marks;
}

std::vector<PlotBar> plotBars(const RaceTurn& turn, RaceQuantity quantity, const PlotScale& scale,
                              int columns, int rows) {
  std::vector<PlotBar> bars;
  const int races = static_cast<int>(raceCount);
  // With 80 columns and 11 races a slot is 7 wide: 6 for the bar, 1 blank, and a left margin of 1.
  const int slot = std::max(1, columns / races);
  const int width = slot > 1 ? slot - 1 : 1;
  const int margin = std::max(0, (columns - slot * races) / 2);
  for (int race = 1; race <= races; ++race) {
    const std::int64_t value =
        std::clamp<std::int64_t>(valueOf(turn, race, quantity).value_or(0), 0, scale.top);
    // The bar is measured over all rows, not rows - 1 as a point is, so a value at the top fills 2
    // * rows halves.
    const int halfRows =
        scale.top > 0 ? static_cast<int>(scaled(value, 2 * std::int64_t{rows}, scale.top)) : 0;
    bars.push_back({race, margin + (race - 1) * slot, width, halfRows});
  }
  return bars;
}

std::vector<LegendEntry> raceLegend(std::span<const RaceTurn> turns, RaceQuantity quantity) {
  std::vector<LegendEntry> legend;
  for (int race = 1; race <= static_cast<int>(raceCount); ++race) {
    LegendEntry entry{race, std::nullopt, std::nullopt, 0};
    if (!turns.empty()) entry.latest = valueOf(turns.back(), race, quantity);
    if (turns.size() >= 2) {
      const std::optional<std::int64_t> before = valueOf(turns[turns.size() - 2], race, quantity);
      // A race that has a value in only one of the two turns gets no change, rather than a jump
      // from or to 0.
      if (entry.latest && before) entry.change = *entry.latest - *before;
    }
    legend.push_back(entry);
  }
  // Having a value is compared first, so a race with 0 stands before one with none. The stable
  // sort leaves equal values in the race order they were added in.
  std::stable_sort(legend.begin(), legend.end(), [](const LegendEntry& a, const LegendEntry& b) {
    if (a.latest.has_value() != b.latest.has_value()) return a.latest.has_value();
    return a.latest.value_or(0) > b.latest.value_or(0);
  });
  int rank = 0;
  for (LegendEntry& entry : legend) {
    // Equal values still get ranks of their own: 151, 130 and 130 rank 1, 2 and 3.
    if (entry.latest) entry.rank = ++rank;
  }
  return legend;
}

}  // namespace quellmar
