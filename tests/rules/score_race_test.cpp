// The score race's arithmetic on hand-made series: the value axis, rows and
// columns, the labels of both axes, the marks and bars, and the legend.
#include "rules/score_race.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quellmar {
namespace {

// A turn in which race r has `planets[r - 1]` planets and nothing else (score 10
// a planet); 0 leaves the race without a value.
RaceTurn planetsTurn(std::uint16_t turn, const std::vector<std::uint16_t>& planets) {
  RaceTurn result;
  result.turn = turn;
  for (std::size_t r = 0; r < planets.size() && r < raceCount; ++r) {
    result.scores[r].planets = planets[r];
  }
  return result;
}

TEST(ScoreRace, ValuesOfEachQuantityAndNoneForARaceWithNothing) {
  const ScoreEntry entry{3, 4, 5, 2};  // planets, warships, freighters, bases
  EXPECT_EQ(raceValue(entry, RaceQuantity::score), 120 * 2 + 10 * 3 + 10 * 4 + 5);
  EXPECT_EQ(raceValue(entry, RaceQuantity::planets), 3);
  EXPECT_EQ(raceValue(entry, RaceQuantity::bases), 2);
  EXPECT_EQ(raceValue(entry, RaceQuantity::warships), 4);
  EXPECT_EQ(raceValue(entry, RaceQuantity::freighters), 5);
  EXPECT_EQ(raceValue(ScoreEntry{0, 0, 1, 0}, RaceQuantity::planets), 0);  // still in the game
  EXPECT_EQ(raceValue(ScoreEntry{}, RaceQuantity::score), std::nullopt);
}

TEST(ScoreRace, TheValueAxisIsRoundAndHoldsTheLargestValue) {
  struct Case {
    std::int64_t largest;
    int rows;
    std::int64_t step;
    int ticks;
  };
  const Case cases[] = {
      {0, 20, 1, 1},                  // nothing at all: still an axis
      {7, 20, 5, 2},                  // 0, 5, 10
      {100, 20, 50, 2},               // equal scores of 100 reach the top
      {101, 21, 50, 3},               // 150 is nearer above than 200
      {9'240'435, 20, 5'000'000, 2},  // the largest score the file can hold
      {10'000'000, 20, 5'000'000, 2},
      {10'000'000, 3, 10'000'000, 1},  // a plot too low for more than one tick
      {12'345, 26, 5'000, 3},          // 15k: nearer above than 4 x 5k or 5 x 5k
  };
  for (const Case& c : cases) {
    const PlotScale scale = plotScale(c.largest, c.rows);
    EXPECT_EQ(scale.step, c.step) << c.largest << " on " << c.rows;
    EXPECT_EQ(scale.ticks, c.ticks) << c.largest << " on " << c.rows;
    EXPECT_EQ(scale.top, c.step * c.ticks) << c.largest;
    EXPECT_GE(scale.top, c.largest) << c.largest;
  }
}

TEST(ScoreRace, ZeroBesideTenMillionKeepsBothOnThePlot) {
  const PlotScale scale = plotScale(10'000'000, 20);
  EXPECT_EQ(plotRow(0, scale, 20), 0);
  EXPECT_EQ(plotRow(10'000'000, scale, 20), 19);
  EXPECT_EQ(plotRow(5'000'000, scale, 20), 10);      // 9.5 rounded up
  EXPECT_EQ(plotRow(4'000'000, scale, 20), 8);       // 7.6
  EXPECT_EQ(plotRow(scale.top + 1, scale, 20), 19);  // kept on the plot
  EXPECT_EQ(plotRow(-5, scale, 20), 0);
  EXPECT_EQ(tickRow(0, scale, 20), 0);
  EXPECT_EQ(tickRow(scale.ticks, scale, 20), 19);
  EXPECT_EQ(axisLabel(0), "0");
  EXPECT_EQ(axisLabel(10'000'000), "10M");
}

TEST(ScoreRace, AxisLabelsAreShort) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {950, "950"},      {9'999, "9999"},     {10'000, "10k"},     {12'500, "12.5k"},
      {250'000, "250k"}, {1'500'000, "1.5M"}, {15'000'000, "15M"}, {999'500'000, "999.5M"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(axisLabel(value), text) << value;
}

TEST(ScoreRace, TurnsSpreadOverTheColumnsAndTheirLabelsFit) {
  EXPECT_EQ(plotColumn(0, 1, 36), 17);  // one turn: the middle
  EXPECT_EQ(plotColumn(0, 2, 36), 0);
  EXPECT_EQ(plotColumn(1, 2, 36), 35);
  EXPECT_EQ(plotColumn(99, 100, 36), 35);
  EXPECT_EQ(plotColumn(50, 100, 36), 17);

  const auto labels = [](std::vector<RaceTurn> turns, int columns) {
    std::string line(static_cast<std::size_t>(columns), ' ');
    for (const TurnLabel& label : turnAxisLabels(turns, columns)) {
      EXPECT_GE(label.column, 0);
      EXPECT_LE(label.column + static_cast<int>(label.text.size()), columns) << label.text;
      line.replace(static_cast<std::size_t>(label.column), label.text.size(), label.text);
    }
    return line;
  };
  EXPECT_EQ(labels({planetsTurn(37, {1})}, 9), "    37   ");
  EXPECT_EQ(labels({planetsTurn(37, {1}), planetsTurn(38, {1})}, 9), "37     38");
  std::vector<RaceTurn> hundred;
  for (std::uint16_t turn = 1; turn <= 100; ++turn) hundred.push_back(planetsTurn(turn, {1}));
  // The first, the last at the edge, and those between that leave a blank.
  EXPECT_EQ(labels(hundred, 36), "1 7 13 21 30 38 47 55 64 72 81   100");
  const std::string none = labels(hundred, 2);  // no room for more than the first
  EXPECT_EQ(none, "1 ");
}

TEST(ScoreRace, MarksJoinEachRacesPointsThePlayersLast) {
  // Race 1 rises from 1 to 4 planets over two turns; race 2 has none in the
  // second turn; race 3 is the player.
  const std::vector<RaceTurn> turns = {planetsTurn(10, {1, 2, 3}), planetsTurn(11, {4, 0, 3})};
  const PlotScale scale{1, 4, 4};
  const std::vector<PlotMark> marks = plotMarks(turns, RaceQuantity::planets, scale, 4, 5, 3);
  const std::vector<PlotMark> expected = {
      {0, 1, 1, true}, {1, 2, 1, false}, {2, 3, 1, false}, {3, 4, 1, true},
      {0, 2, 2, true},  // alone: no line to a turn without it
      {0, 3, 3, true}, {1, 3, 3, false}, {2, 3, 3, false}, {3, 3, 3, true},
  };
  ASSERT_EQ(marks.size(), expected.size());
  for (std::size_t k = 0; k < marks.size(); ++k) {
    EXPECT_EQ(marks[k].column, expected[k].column) << k;
    EXPECT_EQ(marks[k].row, expected[k].row) << k;
    EXPECT_EQ(marks[k].race, expected[k].race) << k;
    EXPECT_EQ(marks[k].point, expected[k].point) << k;
  }
  // A hundred turns on 36 columns: a point of every race in every column it has.
  std::vector<RaceTurn> hundred;
  for (std::uint16_t turn = 1; turn <= 100; ++turn) {
    hundred.push_back(planetsTurn(turn, std::vector<std::uint16_t>(raceCount, turn)));
  }
  const std::vector<PlotMark> many =
      plotMarks(hundred, RaceQuantity::planets, plotScale(100, 20), 36, 20, 1);
  EXPECT_EQ(many.size(), 100u * raceCount);  // neighbours never more than a column apart
  EXPECT_EQ(many.back().race, 1);
  EXPECT_EQ(many.back().column, 35);
  EXPECT_EQ(many.back().row, 19);
}

TEST(ScoreRace, OneTurnIsABarARace) {
  std::vector<std::uint16_t> planets(raceCount, 0);
  planets[0] = 10;
  planets[1] = 5;
  planets[2] = 10;  // equal to the first
  const PlotScale scale{5, 2, 10};
  const std::vector<PlotBar> bars =
      plotBars(planetsTurn(1, planets), RaceQuantity::planets, scale, 36, 10);
  ASSERT_EQ(bars.size(), raceCount);
  EXPECT_EQ(bars[0].column, 1);  // 36 columns: 3 a race, a column to spare either side
  EXPECT_EQ(bars[0].width, 2);
  EXPECT_EQ(bars[10].column, 31);
  EXPECT_EQ(bars[0].halfRows, 20);
  EXPECT_EQ(bars[1].halfRows, 10);
  EXPECT_EQ(bars[2].halfRows, bars[0].halfRows);
  EXPECT_EQ(bars[3].halfRows, 0);  // no value: no bar
}

TEST(ScoreRace, TheLegendRanksByTheLatestValueWithTheChange) {
  // Race 2 and race 4 are equal in the last turn; race 5 leaves the game; races
  // 6 to 11 were never in it.
  const std::vector<RaceTurn> turns = {planetsTurn(1, {5, 3, 9, 1, 2}),
                                       planetsTurn(2, {4, 6, 9, 6, 0})};
  const std::vector<LegendEntry> legend = raceLegend(turns, RaceQuantity::planets);
  ASSERT_EQ(legend.size(), raceCount);
  const int order[] = {3, 2, 4, 1, 5, 6, 7, 8, 9, 10, 11};
  for (std::size_t k = 0; k < raceCount; ++k) EXPECT_EQ(legend[k].race, order[k]) << k;
  EXPECT_EQ(legend[0].rank, 1);
  EXPECT_EQ(legend[0].latest, 9);
  EXPECT_EQ(legend[0].change, 0);
  EXPECT_EQ(legend[1].change, 3);
  EXPECT_EQ(legend[2].rank, 3);
  EXPECT_EQ(legend[3].change, -1);
  EXPECT_EQ(legend[4].rank, 0);  // race 5: no value now, no change
  EXPECT_EQ(legend[4].latest, std::nullopt);
  EXPECT_EQ(legend[4].change, std::nullopt);

  // One turn: values and ranks, no change.
  const std::vector<LegendEntry> one = raceLegend({turns.data(), 1}, RaceQuantity::planets);
  EXPECT_EQ(one[0].race, 3);
  EXPECT_EQ(one[0].change, std::nullopt);
  // Scores of 0 beside 10^7-odd: both ranked, the larger first.
  RaceTurn wide;
  wide.scores[0] = ScoreEntry{0, 0, 1, 0};
  wide.scores[1] = ScoreEntry{65535, 65535, 65535, 65535};
  const std::vector<LegendEntry> far = raceLegend({&wide, 1}, RaceQuantity::score);
  EXPECT_EQ(far[0].race, 2);
  EXPECT_EQ(far[0].latest, 9'240'435);
  EXPECT_EQ(far[1].race, 1);
  EXPECT_EQ(far[1].latest, 1);
  EXPECT_EQ(far[1].rank, 2);
}

}  // namespace
}  // namespace quellmar
