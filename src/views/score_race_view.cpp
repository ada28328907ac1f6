/*
 * Lays out the score race on a character grid: drawScoreRace blanks the grid, writes the title,
 * keys and legend, then fits the plot into the room left over. The axes and the bars or lines
 * share one scale and one `bottom` row, from which values count upwards while grid rows count
 * down. Drawing goes through Canvas, which pairs the grid with the view and picks glyphs and race
 * colours; where two things meet in a cell, the later one stays.
 */
#include "views/score_race_view.hpp"

#include <algorithm>
#include <string_view>

#include "screen/colours.hpp"
#include "screen/grid_text.hpp"
#include "screen/text_screen.hpp"
#include "views/plot_looks.hpp"

namespace quellmar {
namespace {

constexpr int labelWidth = 6;  // the value axis' labels, right-aligned
constexpr int axisColumn = labelWidth + 2;
// A legend line is 5 columns for rank and mark, then 12 + 1 + 10 + 1 + 7, which makes 36.
// raceLegendWidth must change along with these widths.
constexpr int nameWidth = 12;
constexpr int valueWidth = 10;
constexpr int changeWidth = 7;
constexpr std::uint8_t titleColours = attributeOf(colour::white, colour::blue);
constexpr std::uint8_t textColours = attributeOf(colour::lightGrey, colour::black);
constexpr std::uint8_t ownColours = attributeOf(colour::white, colour::blue);
constexpr std::uint8_t keyColours = attributeOf(colour::white, colour::green);
constexpr std::uint8_t chosenKeyColours = attributeOf(colour::yellow, colour::green);

struct Canvas {
  CellGrid& grid;
  const ScoreRaceView& view;

  bool onGrid(int column, int row) const {
    return column >= 1 && row >= 1 && column <= grid.size.width && row <= grid.size.height;
  }
  // Cells off the grid are dropped, so callers need not check the positions they work out.
  void put(int column, int row, std::uint8_t character, std::uint8_t attribute) const {
    if (onGrid(column, row)) gridCell(grid, column, row) = Cell{character, attribute};
  }
  std::uint8_t glyphOf(const LookGlyphs& look) const {
    return view.plainGlyphs ? static_cast<std::uint8_t>(look.ascii) : look.unicode;
  }
  // Races count from 1, so a player of 0 matches none and each race keeps its own colour.
  int raceColour(int race) const {
    return race == view.player ? ownRaceColour
                               : raceLooks[static_cast<std::size_t>(race - 1)].foreground;
  }
  void putLook(int column, int row, PlotLook look, int foreground) const {
    put(column, row, glyphOf(looksOf(look)), attributeOf(foreground, colour::black));
  }
  void putMark(int column, int row, int race) const {
    put(column, row, glyphOf(raceLooks[static_cast<std::size_t>(race - 1)]),
        attributeOf(raceColour(race), colour::black));
  }
  void text(std::string_view text, int column, int row, std::uint8_t attribute) const {
    if (row >= 1 && row <= grid.size.height) putGridText(grid, text, column, row, attribute);
  }
  void fill(int row, std::uint8_t attribute) const {
    text(std::string(static_cast<std::size_t>(grid.size.width), ' '), 1, row, attribute);
  }
};

// The result is exactly `width` characters, so the fields after it stay in line: "42" in 7 gets
// five blanks before it, and a longer text loses its end.
std::string rightAligned(std::string text, int width) {
  const auto room = static_cast<std::size_t>(width);
  if (text.size() >= room) return text.substr(0, room);
  return std::string(room - text.size(), ' ') + text;
}

// No known change gives an empty text, while a change of zero gives "0"; a minus sign comes from
// to_string, a plus has to be added.
std::string changeText(const std::optional<std::int64_t>& change) {
  if (!change) return "";
  return (*change > 0 ? "+" : "") + std::to_string(*change);
}

// Needs at least one turn, which drawScoreRace checks before calling.
std::string titleText(const ScoreRaceView& view) {
  std::string title = " Score race: " + std::string(quantityName(view.quantity));
  if (view.turns.size() == 1) return title + " in turn " + std::to_string(view.turns[0].turn);
  return title + " by turn, turns " + std::to_string(view.turns.front().turn) + " to " +
         std::to_string(view.turns.back().turn);
}

void drawLegend(const Canvas& canvas, int left) {
  const ScoreRaceView& view = canvas.view;
  std::string heading(quantityName(view.quantity));
  // Works only for a name that begins with a lower-case ASCII letter.
  heading[0] = static_cast<char>(heading[0] - 'a' + 'A');
  std::string race = "Race";
  race.resize(static_cast<std::size_t>(nameWidth), ' ');
  canvas.text("Rk   " + race + " " + rightAligned(heading, valueWidth) + " " +
                  rightAligned("Change", changeWidth),
              left, 2, textColours);
  int row = 3;
  for (const LegendEntry& entry : raceLegend(view.turns, view.quantity)) {
    const bool own = entry.race == view.player;
    const std::uint8_t colours = own ? ownColours : textColours;
    std::string name = view.names[static_cast<std::size_t>(entry.race - 1)];
    name.resize(static_cast<std::size_t>(nameWidth), ' ');
    const std::string line =
        rightAligned(entry.rank > 0 ? std::to_string(entry.rank) : "", 2) + "   " + name + " " +
        rightAligned(entry.latest ? std::to_string(*entry.latest) : "-", valueWidth) + " " +
        rightAligned(changeText(entry.change), changeWidth);
    canvas.text(line, left, row, colours);
    // The mark goes into the middle of the three blanks after the rank, so it must follow the text
    // that writes them. putMark would set a black background and leave a hole in the player's blue
    // row.
    canvas.put(left + 3, row, canvas.glyphOf(raceLooks[static_cast<std::size_t>(entry.race - 1)]),
               attributeOf(canvas.raceColour(entry.race), own ? colour::blue : colour::black));
    ++row;
  }
}

void drawAxes(const Canvas& canvas, const PlotScale& scale, int columns, int rows, int bottom) {
  for (int row = bottom - rows + 1; row <= bottom; ++row) {
    canvas.putLook(axisColumn, row, PlotLook::axisUp, colour::lightGrey);
  }
  // Both ends count, so there is one more label than `ticks`. The tick glyphs replace the upright
  // drawn above.
  for (int tick = 0; tick <= scale.ticks; ++tick) {
    const int row = bottom - tickRow(tick, scale, rows);
    canvas.text(rightAligned(axisLabel(scale.step * tick), labelWidth), 1, row, textColours);
    canvas.putLook(axisColumn, row, PlotLook::tick, colour::lightGrey);
  }
  canvas.putLook(axisColumn, bottom + 1, PlotLook::axisCorner, colour::lightGrey);
  for (int column = 1; column <= columns; ++column) {
    canvas.putLook(axisColumn + column, bottom + 1, PlotLook::axisAcross, colour::lightGrey);
  }
}

void drawBars(const Canvas& canvas, const PlotScale& scale, int columns, int rows, int bottom) {
  for (const PlotBar& bar :
       plotBars(canvas.view.turns[0], canvas.view.quantity, scale, columns, rows)) {
    const int colour = canvas.raceColour(bar.race);
    for (int across = 0; across < bar.width; ++across) {
      const int column = axisColumn + 1 + bar.column + across;
      // Two half rows fill one cell: with halfRows 5 this loop fills `bottom` and the row above
      // it, and the odd half goes on the third row.
      for (int half = 0; half + 1 < bar.halfRows; half += 2) {
        canvas.putLook(column, bottom - half / 2, PlotLook::bar, colour);
      }
      if (bar.halfRows % 2 == 1) {
        canvas.putLook(column, bottom - bar.halfRows / 2, PlotLook::halfBar, colour);
      }
    }
    // The mark stands below the axis line under the bar's middle, or left of it for an even width:
    // offset 1 for a width of 3 or 4.
    canvas.putMark(axisColumn + 1 + bar.column + (bar.width - 1) / 2, bottom + 2, bar.race);
  }
}

void drawLines(const Canvas& canvas, const PlotScale& scale, int columns, int rows, int bottom) {
  const ScoreRaceView& view = canvas.view;
  for (const PlotMark& mark :
       plotMarks(view.turns, view.quantity, scale, columns, rows, view.player)) {
    const int column = axisColumn + 1 + mark.column;
    const int row = bottom - mark.row;
    if (mark.point) {
      canvas.putMark(column, row, mark.race);
    } else {
      canvas.putLook(column, row, PlotLook::dot, canvas.raceColour(mark.race));
    }
  }
  for (const TurnLabel& label : turnAxisLabels(view.turns, columns)) {
    canvas.text(label.text, axisColumn + 1 + label.column, bottom + 2, textColours);
  }
}

void drawKeys(const Canvas& canvas) {
  const int row = canvas.grid.size.height;
  canvas.fill(row, keyColours);
  const std::string keys = canvas.view.plainGlyphs ? " < >" : " \x1B \x1A";
  canvas.text(keys, 1, row, keyColours);
  // The arrows take columns 1 to 4, so the first name starts at column 6; each name is followed by
  // two blanks.
  int column = static_cast<int>(keys.size()) + 2;
  for (std::size_t n = 0; n < raceQuantityCount; ++n) {
    const auto quantity = static_cast<RaceQuantity>(n);
    const std::string_view name = quantityName(quantity);
    canvas.text(name, column, row,
                quantity == canvas.view.quantity ? chosenKeyColours : keyColours);
    column += static_cast<int>(name.size()) + 2;
  }
  canvas.text("  Esc G q close", column, row, keyColours);
}

}  // namespace

void drawScoreRace(CellGrid& grid, const ScoreRaceView& view) {
  const int width = grid.size.width;
  const int height = grid.size.height;
  const Canvas canvas{grid, view};
  for (int row = 1; row <= height; ++row) canvas.fill(row, textColours);
  if (height < 2 || view.turns.empty()) return;
  canvas.fill(1, titleColours);
  canvas.text(titleText(view), 1, 1, titleColours);
  drawKeys(canvas);
  const int legendLeft = std::max(1, width - raceLegendWidth + 1);
  drawLegend(canvas, legendLeft);

  // On 80 by 25 the legend starts at column 45, leaving 35 plot columns, 9 to 43. The values take
  // rows 3 to 22, the axis line row 23, the marks or turn labels row 24 and the keys row 25.
  const int columns = legendLeft - 2 - axisColumn;  // a blank column before the legend
  const int bottom = height - 3;                    // the lowest row of values
  const int rows = bottom - 2;                      // from row 3 down
  // The plot needs a grid at least 46 wide and 6 high; on a smaller one the title, keys and legend
  // stand alone.
  if (columns < 1 || rows < 1) return;
  const PlotScale scale = plotScale(largestValue(view.turns, view.quantity), rows);
  drawAxes(canvas, scale, columns, rows, bottom);
  if (view.turns.size() == 1) {
    drawBars(canvas, scale, columns, rows, bottom);
  } else {
    drawLines(canvas, scale, columns, rows, bottom);
  }
}

}  // namespace quellmar
