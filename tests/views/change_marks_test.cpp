// The marks of an older turn on the page model: a value that differs is drawn
// yellow on black and every other cell keeps its colour; a warning colour stays; a
// record the old turn lacks says "new" on the status row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/turn_changes.hpp"
#include "shell/browse_loop.hpp"
#include "support/screen_reading.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

// A PC attribute holds the foreground in the low four bits and the background in the high four: 14
// is yellow, 0 is black.
constexpr std::uint8_t yellowOnBlack = 0x0E;

// A run of cells in one row, with column and row counted from 1. A length of 0 selects no cell and
// serves where just the position is wanted.
struct Cells {
  int column, row, length;
};

// Where `text` first stands on the page; the cells after it for `length` columns.
Cells after(const TextScreen& screen, std::string_view text, int length) {
  // Rows are searched from the top, so a label that stands twice on the page gives its upper
  // place. Callers put the padding blanks into the label, so that the run starts at the first cell
  // of the value.
  for (int row = 1; row <= screenRows; ++row) {
    const std::string line = screenRow(screen, row);
    // The offset in the line counts from 0 and columns from 1: a label of 11 characters at offset
    // 0 puts the value in column 12.
    if (const auto at = line.find(text); at != std::string::npos)
      return {static_cast<int>(at + text.size()) + 1, row, length};
  }
  // This records the failure without ending the test; the empty run returned after it then marks
  // nothing.
  ADD_FAILURE() << "no " << text << " on the page";
  return {1, 1, 0};
}

using Draw = std::function<void(const ViewContext&)>;
using Change = std::function<void(ResultData&)>;

// One change between two turns and the cells it must turn yellow. The test makes both turns from
// the same demo game, so they differ just by what changeOld does.
struct MarkCase {
  const char* what;
  Draw draw;
  Change changeOld;  // made to a copy of the turn, which then is the older turn
  // The cells expected in yellow on black, found on the page drawn without marks.
  std::function<std::vector<Cells>(const TextScreen&)> marked;
  // True when the shown record has no match in the older turn; the status row must then say "new",
  // and no value is marked for it.
  bool isNew = false;
  // Runs before the turn is copied, so the older turn has this change too. It sets up a state,
  // such as damage, without itself making a difference.
  Change changeNew = [](ResultData&) {};  // made to the turn before either is drawn
};

// The numbers after "ptScore: " and "used: " on the bottom row.
std::vector<Cells> pointCells(const TextScreen& page) {
  std::vector<Cells> cells;
  for (std::string_view label : {"ptScore: ", "used: "}) {
    // Length 0 asks for the position alone; the width of the number is measured next.
    const Cells at = after(page, label, 0);
    // The number has to end in a blank within these 12 cells, because the offset of the first
    // blank is taken as its length.
    const std::string value = screenText(page, at.column, 25, 12);
    cells.push_back({at.column, 25, static_cast<int>(value.find(' '))});
  }
  return cells;
}

// The draw functions give the views one common signature. Record 1 is index 0 of the record
// arrays, which is why the ship, planet, starbase and target cases below edit element 0.
void drawShip(const ViewContext& view) {
  showShipView(view, 1, [] { return false; });
}
void drawPlanet(const ViewContext& view) {
  showPlanetView(view, 1);
}
void drawStarbase(const ViewContext& view) {
  showStarbaseView(view, 1);
}
void drawTarget(const ViewContext& view) {
  showTargetView(view, 1, [] { return false; });
}
void drawScores(const ViewContext& view) {
  showScoreView(view, 1);
}

class ChangeMarks : public ::testing::TestWithParam<MarkCase> {};

// Draws the same turn twice, first without and then with the changes, and compares the two pages
// cell by cell. The plain page supplies the expected glyphs and colours as well as the places of
// the marked values, so a mark too many fails just as a missing one does.
TEST_P(ChangeMarks, OnlyTheChangedValuesAreYellow) {
  const MarkCase& c = GetParam();
  const builder::DemoGame game = builder::makeDemoGame();
  StartupSettings settings;
  ResultData& turn = *game.result;
  // The order matters: changeNew comes before the copy so that both turns get it, and changeOld
  // after it so that the two differ.
  c.changeNew(turn);
  auto old = std::make_unique<ResultData>(turn);
  c.changeOld(*old);
  // The older turn goes first. Both turns must have their final values by now, as the marks are
  // drawn from this result.
  const TurnChanges changes = matchTurns(*old, turn);

  TextScreen plain = browseScreen();
  c.draw(ViewContext{turn, *game.reference, settings, plain});
  TextScreen marked = browseScreen();
  c.draw(ViewContext{turn, *game.reference, settings, marked, &changes});

  // Indexed by (row - 1) * 80 + column with both from 1: the top left cell is 1 and column 80 of
  // row 25 is 2000. Hence the one extra element; index 0 stays unused.
  std::vector<bool> expected(screenColumns * screenRows + 1, false);
  for (const Cells& cells : c.marked(plain))
    for (int k = 0; k < cells.length; ++k)
      expected[static_cast<std::size_t>((cells.row - 1) * 80 + cells.column + k)] = true;
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& was = cellAt(plain, column, row);
      const Cell& now = cellAt(marked, column, row);
      // These three cells hold "new" in place of what the plain page shows there; they are checked
      // after the loop.
      if (row == 25 && column >= 38 && column <= 40 && c.isNew) continue;
      // A mark changes the colour and leaves the glyph alone.
      EXPECT_EQ(now.character, was.character) << c.what << " at " << column << "," << row;
      const std::uint8_t want = expected[static_cast<std::size_t>((row - 1) * 80 + column)]
                                    ? yellowOnBlack
                                    : was.attribute;
      // Widened to int so that a failure prints numbers instead of characters.
      EXPECT_EQ(int{now.attribute}, int{want}) << c.what << " at " << column << "," << row;
    }
  }
  // Checked both ways: a record that the older turn has must not be called new.
  EXPECT_EQ(screenText(marked, 38, 25, 3) == "new", c.isNew) << c.what;
  if (c.isNew) {
    EXPECT_EQ(testing::attributesOf(marked, 38, 25, 3), std::string(3, '\x0E'));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ChangeMarks,
    ::testing::Values(
        MarkCase{"a ship's warp", drawShip, [](ResultData& old) { old.shipRecords[0].warp = 1; },
                 [](const TextScreen& page) {
                   return std::vector<Cells>{after(page, "Speed:       Warp ", 1)};
                 }},
        MarkCase{"a ship's cargo and its point score", drawShip,
                 [](ResultData& old) { old.shipRecords[0].supplies += 10; },
                 [](const TextScreen& page) {
                   // Supplies also count in the ship's point score, so one change marks two
                   // places: five cells at column 60, five rows below the cargo heading, and the
                   // score on the bottom row.
                   const Cells supplies = after(page, "Cargo:", 0);
                   const Cells score = after(page, "ptScore: ", 0);
                   const std::string value = screenText(page, score.column, 25, 10);
                   return std::vector<Cells>{{60, supplies.row + 5, 5},
                                             {score.column, 25, static_cast<int>(value.find(' '))}};
                 }},
        // Damage above 0 is drawn as a warning, changed or not.
        MarkCase{"a damaged ship's damage", drawShip,
                 [](ResultData& old) { old.shipRecords[0].damage = 3; },
                 [](const TextScreen&) { return std::vector<Cells>{}; }, false,
                 [](ResultData& turn) { turn.shipRecords[0].damage = 20; }},
        MarkCase{"a repaired ship's damage", drawShip,
                 [](ResultData& old) { old.shipRecords[0].damage = 3; },
                 [](const TextScreen& page) {
                   // The damage is now 0, which has no warning colour, so its single digit takes
                   // the mark.
                   return std::vector<Cells>{after(page, "Damage:           ", 1)};
                 },
                 false, [](ResultData& turn) { turn.shipRecords[0].damage = 0; }},
        MarkCase{"a ship the old turn lacks", drawShip,
                 [](ResultData& old) { old.shipRecords[0].id = 499; },
                 [](const TextScreen&) { return std::vector<Cells>{}; }, true},
        MarkCase{"a planet's mines, its maximum the same", drawPlanet,
                 [](ResultData& old) { old.planetRecords[0].mines -= 1; },
                 [](const TextScreen& page) {
                   // One mine fewer also alters both point numbers on the bottom row. The maximum
                   // beside the count is left out because it stays the same.
                   std::vector<Cells> cells = pointCells(page);
                   cells.push_back(after(page, "Mines:     ", 3));
                   return cells;
                 }},
        // Over its maximum a count stays light red, changed or not.
        MarkCase{"a planet's mines over their maximum", drawPlanet,
                 [](ResultData& old) { old.planetRecords[0].mines -= 1; }, pointCells, false,
                 [](ResultData& turn) { turn.planetRecords[0].mines = 999; }},
        MarkCase{"a planet's colonists and the maxima that follow", drawPlanet,
                 [](ResultData& old) { old.planetRecords[0].colonists += 400; },
                 [](const TextScreen& page) {
                   // The count takes three cells and its maximum starts five columns after the
                   // count does. The 400 extra colonists must move the maxima on this row and the
                   // two below it, while the counts themselves stay unmarked.
                   const Cells mines = after(page, "Mines:     ", 0);
                   return std::vector<Cells>{after(page, "Colonists: ", 8),
                                             {mines.column + 5, mines.row, 3},
                                             {mines.column + 5, mines.row + 1, 3},
                                             {mines.column + 5, mines.row + 2, 3}};
                 }},
        MarkCase{"a planet's tritanium in the ground", drawPlanet,
                 [](ResultData& old) { old.planetRecords[0].tritaniumPlus += 5; },
                 [](const TextScreen& page) {
                   const Cells line = after(page, "Resources:", 0);
                   return std::vector<Cells>{{52 + 8, line.row + 2, 5}};
                 }},
        MarkCase{"a starbase's tech level", drawStarbase,
                 [](ResultData& old) { old.starbaseRecords[0].beamTech += 1; },
                 [](const TextScreen& page) {
                   return std::vector<Cells>{after(page, "  Beam Weapons: ", 2)};
                 }},
        // A target out of sight last turn is new this turn.
        MarkCase{"a target in sight again", drawTarget,
                 [](ResultData& old) { old.targetRecords[0] = old.targetRecords[1]; },
                 [](const TextScreen&) { return std::vector<Cells>{}; }, true},
        MarkCase{"a target's speed", drawTarget,
                 [](ResultData& old) { old.targetRecords[0].warp += 1; },
                 [](const TextScreen& page) {
                   return std::vector<Cells>{after(page, "Speed:    Warp ", 1)};
                 }},
        MarkCase{"the score table's changed numbers", drawScores,
                 [](ResultData& old) { old.turnInfo.scores[1].bases += 1; },
                 [](const TextScreen& page) {
                   // Race 2's row: its bases and its score, the numbers alone.
                   const Cells row = after(page, " Race", 0);
                   // Race 1 is on the row below the heading and race 2, which is scores[1], on the
                   // one after.
                   const int r = row.row + 2;
                   const std::string line = screenRow(page, r);
                   std::vector<Cells> cells;
                   int column = 0;
                   // Walks the six fields between the vertical bars, with column as an offset from
                   // 0. Fields 2 and 5 are the bases and the score, which changes along with the
                   // bases.
                   for (int field = 0; field < 6; ++field) {
                     const auto bar = line.find('\xB3', static_cast<std::size_t>(column));
                     // The last field has no bar after it and runs to the end of the row.
                     const int end = bar == std::string::npos ? 80 : static_cast<int>(bar);
                     if (field == 2 || field == 5) {
                       const auto first =
                           line.find_first_not_of(' ', static_cast<std::size_t>(column));
                       const auto last =
                           line.find_last_not_of(' ', static_cast<std::size_t>(end - 1));
                       // The padding is not marked, so the run is trimmed to the digits: offsets
                       // 17 to 18 become column 18, length 2. Both fields must hold a number for
                       // this to work.
                       cells.push_back(
                           {static_cast<int>(first) + 1, r, static_cast<int>(last - first) + 1});
                     }
                     // Steps over the bar to the start of the next field.
                     column = end + 1;
                   }
                   return cells;
                 }}));

}  // namespace
}  // namespace quellmar
