// The star chart page in the browse loop on the demo game, with scripted keys and
// a display that keeps every frame presented: where it opens from each section,
// its keys, Enter into the frame, the frame coming back as it was, the sizes.
#include "shell/chart_page.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screen/colours.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/kept_turns.hpp"
#include "support/recorded_frames.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

constexpr auto character = testing::typed;

// Rows keep their end blanks, so that a column's text is found where it is drawn.
struct Shown : testing::RecordedFrame {
  std::string row(int r) const { return line(r); }
  std::string lastRow() const { return row(size.height); }
  bool isChart() const { return lastRow().front() == '('; }
};

constexpr int esc = character('\x1b'), enter = character('\r'), tab = character('\t');
constexpr int shiftTab = 15;
constexpr int resized = scan::terminalResized;

struct ChartBrowse : ::testing::Test {
  builder::DemoGame demo = builder::makeDemoGame();
  StartupSettings settings;
  TextScreen screen;
  testing::ScriptedKeyboard keys;
  Keyboard keyboard = keys.keyboard();
  std::deque<GridSize> sizes;  // the terminal's size at each pass; the last one stays
  std::vector<Shown> frames;

  ViewContext context() { return ViewContext{*demo.result, *demo.reference, settings, screen}; }

  void press(std::initializer_list<int> codes) { testing::pressKeys(keys, codes); }

  void browse(BrowsePages pages = {}) {
    Display display = testing::recordingDisplay(frames);
    display.size = [this] {
      const GridSize size = sizes.empty() ? GridSize{} : sizes.front();
      if (sizes.size() > 1) sizes.pop_front();
      return size;
    };
    drawSummaryFrame(context());
    runBrowseLoop(context(), keyboard, display, std::move(pages));
    EXPECT_TRUE(keys.keys.empty());
  }

  // The status lines of the chart's frames up to the first that is not the chart.
  std::vector<std::string> positions(std::size_t from) const {
    std::vector<std::string> seen;
    for (std::size_t k = from; k < frames.size() && frames[k].isChart(); ++k) {
      const std::string status = frames[k].lastRow();
      seen.push_back(status.substr(0, status.find(')') + 1));
    }
    return seen;
  }
};

TEST_F(ChartBrowse, OpensOnEachSectionsRecordAndClosesToTheFrameAsItWas) {
  // Ship 12 at (1467,1234); planet 17 at (1462,1231); the first base's planet 23 at
  // (1500,1200); target 201 at (1666,1209); messages, VCRs and scores: the ship.
  const char* const starts[] = {"(1467,1234)", "(1462,1231)", "(1500,1200)", "(1666,1209)",
                                "(1467,1234)", "(1467,1234)", "(1467,1234)"};
  for (int s = 1; s <= sectionCount; ++s) {
    for (int k = 1; k < s; ++k) press({scan::down});
    press({character(s % 2 ? 'C' : 'c'), esc});
    for (int k = 1; k < s; ++k) press({scan::up});
  }
  press({esc});
  browse();
  std::size_t k = 0;
  for (int s = 1; s <= sectionCount; ++s) {
    k += static_cast<std::size_t>(s - 1);  // the Downs
    ASSERT_LT(k + 2, frames.size());
    ASSERT_TRUE(frames[k + 1].isChart()) << s;
    EXPECT_EQ(positions(k + 1), std::vector<std::string>{starts[s - 1]}) << s;
    // Esc closed the chart and did not end the program: the frame as before.
    EXPECT_FALSE(frames[k + 2].isChart());
    EXPECT_TRUE(frames[k + 2].cells == frames[k].cells) << s;
    k += 2 + static_cast<std::size_t>(s - 1);  // the chart, the frame again, the Ups
  }
}

TEST_F(ChartBrowse, ArrowsAndHjklMovePageKeysAndSignsZoomHomeGoesBack) {
  press({character('C'),
         scan::right,
         character('l'),
         scan::up,
         character('k'),
         scan::down,
         character('j'),
         scan::left,
         character('h'),
         scan::pageUp,
         scan::right,
         character('+'),
         scan::right,
         character('+'),
         scan::right,
         scan::pageDown,
         character('-'),
         scan::right,
         scan::pageDown,
         scan::pageDown,
         scan::pageDown,
         scan::pageDown,
         scan::pageDown,
         scan::right,
         scan::home,
         esc,
         esc});
  browse();
  const std::vector<std::string> expected = {
      "(1467,1234)", "(1471,1234)", "(1475,1234)", "(1475,1242)", "(1475,1250)", "(1475,1242)",
      "(1475,1234)", "(1471,1234)", "(1467,1234)", "(1467,1234)", "(1469,1234)",  // 2 light years a
                                                                                  // column
      "(1469,1234)", "(1470,1234)",                                               // 1
      "(1470,1234)", "(1471,1234)",                 // still 1: there is no step below
      "(1471,1234)", "(1471,1234)", "(1475,1234)",  // back to 4
      "(1475,1234)", "(1475,1234)", "(1475,1234)", "(1475,1234)", "(1475,1234)",
      "(1539,1234)",  // 64, the widest, and no further
      "(1467,1234)",  // Home: where it opened
  };
  EXPECT_EQ(positions(1), expected);
  EXPECT_FALSE(frames.back().isChart());
}

TEST_F(ChartBrowse, EnterSelectsTheOwnPlanetOrShipUnderTheCursorInTheFrame) {
  // From Ships: 20 columns east and 8 rows south is planet 41, planet record 3.
  press({character('C')});
  for (int k = 0; k < 20; ++k) press({scan::right});
  for (int k = 0; k < 8; ++k) press({scan::down});
  press({enter});
  // Then Home in Planets, and from planet 17: Enter 8 light years north of it,
  // on nothing own, does nothing; one column east of it are ships 12 and 120,
  // records 1 and 10: the first in the status line's order is selected.
  press({scan::home, character('C'), scan::up, enter, scan::down, scan::right, enter, esc});
  browse();
  ASSERT_EQ(frames.size(), 38u);
  EXPECT_FALSE(frames[30].isChart());
  EXPECT_EQ(frames[30].row(13).substr(2, 17), "ID:            41");
  EXPECT_EQ(frames[32].lastRow().substr(0, 11), "(1462,1231)");
  EXPECT_TRUE(frames[34].isChart());
  EXPECT_EQ(frames[34].lastRow().substr(0, 11), "(1462,1239)");
  EXPECT_FALSE(frames[37].isChart());
  EXPECT_EQ(frames[37].row(13).substr(2, 17), "ID:            12");
  EXPECT_EQ(frames[37].row(5).substr(1, 20), frames[0].row(5).substr(1, 20));  // Ships again
}

TEST_F(ChartBrowse, CloseKeysAndKeysThatDoNothingOnTheChart) {
  // Each closes the chart and leaves the program running: Right then shows ship 2.
  for (int close : {esc, character('C'), character('c'), character('q')}) {
    press({character('C'), scan::end, character('S'), character('x'), close, scan::right,
           scan::left});
  }
  press({esc});
  browse();
  for (std::size_t k = 0; k < 4; ++k) {
    const std::size_t open = 1 + 7 * k;
    EXPECT_EQ(positions(open),
              std::vector<std::string>(4, "(1467,1234)"));  // End, S and x did nothing
    EXPECT_EQ(frames[open + 5].row(13).substr(2, 17), "ID:            31");
    EXPECT_EQ(frames[open + 6].row(13).substr(2, 17), "ID:            12");
  }
}

TEST_F(ChartBrowse, FromTheStoragePageCActsAsTheNextKeyDoes) {
  press({scan::down, scan::down, character('S'), character('C'), esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_EQ(positions(4), std::vector<std::string>{"(1500,1200)"});
  // The base's own page again, not its storage.
  EXPECT_TRUE(frames[5].cells == frames[2].cells);
  EXPECT_FALSE(frames[3].cells == frames[2].cells);
}

TEST_F(ChartBrowse, DrawnAtTheTerminalsSizeAgainAfterAResizeAtLeast80By25) {
  sizes = {GridSize{80, 25}, GridSize{132, 43}, GridSize{132, 43}, GridSize{100, 30},
           GridSize{70, 20}, GridSize{70, 20},  GridSize{132, 43}};
  press({character('C'), scan::right, resized, resized, resized, esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_EQ(frames[1].size, (GridSize{132, 43}));
  EXPECT_EQ(frames[1].lastRow().substr(0, 11), "(1467,1234)");
  EXPECT_EQ(frames[3].size, (GridSize{100, 30}));
  EXPECT_EQ(frames[3].lastRow().substr(0, 11), "(1471,1234)");
  // Too small: the chart asks for 80 x 25, and the terminal shows the size notice.
  EXPECT_EQ(frames[4].size, (GridSize{80, 25}));
  EXPECT_TRUE(frames[4].isChart());
  EXPECT_EQ(frames[6].size, (GridSize{80, 25}));  // the frame keeps its 80 x 25
  EXPECT_FALSE(frames[6].isChart());
}

TEST_F(ChartBrowse, TabStepsThroughTheCellsObjectsAndEnterTakesTheChosenOne) {
  // From ship 120 (record 10) at 16 light years a column: its cell holds planet 17
  // and ships 12 and 120.
  for (int k = 1; k < 10; ++k) press({scan::right});
  press({character('C'), scan::pageDown, scan::pageDown, tab, tab, tab, tab, shiftTab, shiftTab,
         shiftTab, enter, esc});
  browse();
  ASSERT_EQ(frames.size(), 21u);
  EXPECT_EQ(frames[9].row(13).substr(2, 18), "ID:            120");
  const std::string here = "(1467,1234)  from Lark of Osse: 0 LY  ";
  const std::string toPlanet = "(1467,1234)  from Lark of Osse: 6 LY, 1 turn at warp 3  ";
  const std::string first = "[1/3] Fenmarka (17); Brass Lantern (ID 12); Lark of Osse (ID 120)";
  const std::string second = "[2/3] Brass Lantern (ID 12); Fenmarka (17); Lark of Osse (ID 120)";
  const std::string third = "[3/3] Lark of Osse (ID 120); Fenmarka (17); Brass Lantern (ID 12)";
  // The first Tab goes to the second: none chosen names the first first already.
  const std::string lines[] = {
      here + "Fenmarka (17); Brass Lantern (ID 12); Lark of Osse (ID 120)",
      here + second,
      here + third,
      toPlanet + first,  // the way to the chosen planet itself
      here + second,
      toPlanet + first,
      here + third,
      here + second,
  };
  for (std::size_t k = 0; k < std::size(lines); ++k) {
    const std::string status = frames[12 + k].lastRow();
    EXPECT_EQ(status.substr(0, std::min(status.size() - 8, lines[k].size())),
              lines[k].substr(0, status.size() - 8))
        << k;
  }
  // Enter took the second: ship 12, record 1, in Ships.
  EXPECT_FALSE(frames[20].isChart());
  EXPECT_EQ(frames[20].row(13).substr(2, 17), "ID:            12");
}

TEST_F(ChartBrowse, MMeasuresFromTheChosenObjectOrTheCursorsPosition) {
  // From ship 12: M with nothing chosen in a cell of two (ships 12 and 120) takes
  // the cursor's position; one column west Fenmarka is its cell's only object, and
  // M there measures from it; Home and m from the position again.
  press({character('C'), character('M'), scan::left, character('M'), scan::home, character('m'),
         esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 8u);
  const std::string lines[] = {
      "(1467,1234)  from Brass Lantern: 0 LY  Brass Lantern (ID 12); Lark of Oss\xAF",
      "(1467,1234)  from (1467,1234): 0 LY  Brass Lantern (ID 12); Lark of Osse \xAF",
      "(1463,1234)  from (1467,1234): 6 LY, 1 turn at warp 3-9  Fenmarka (17)",
      "(1463,1234)  from Fenmarka: 0 LY  Fenmarka (17)",
      "(1467,1234)  from Fenmarka: 6 LY, 1 turn at warp 3-9  Brass Lantern (ID 1\xAF",
      "(1467,1234)  from (1467,1234): 0 LY  Brass Lantern (ID 12); Lark of Osse \xAF",
  };
  for (std::size_t k = 0; k < std::size(lines); ++k) {
    EXPECT_EQ(frames[1 + k].lastRow().substr(0, lines[k].size()), lines[k]) << k;
  }
}

TEST_F(ChartBrowse, RAndTShowAndHideJumpsWalkShipsAndTargetsZoomIsKept) {
  press({character('C'), scan::pageDown, character('R'), character('R'), character('T'),
         character('T'), character(']'), character(']'), character('['), character('['),
         character('}'), character('{'), esc, character('C'), esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 16u);
  // R and T each change the map, and again bring back what was there.
  EXPECT_FALSE(frames[3].cells == frames[2].cells);
  EXPECT_TRUE(frames[4].cells == frames[2].cells);
  EXPECT_FALSE(frames[5].cells == frames[4].cells);
  EXPECT_TRUE(frames[6].cells == frames[4].cells);
  // Own ships by ID: 12, 31, 44, back to 31 and 12; targets: the first, then round
  // to the last.
  const std::vector<std::string> expected = {"(1500,1200)", "(1505,1203)", "(1500,1200)",
                                             "(1467,1234)", "(1666,1209)", "(1711,1174)"};
  EXPECT_EQ(positions(7), expected);
  // Closed at 8 light years a column and opened again: at 8, on the ship.
  const std::string again = frames[14].lastRow();
  EXPECT_EQ(again.substr(0, 11), "(1467,1234)");
  EXPECT_EQ(again.substr(again.size() - 4), "8 LY");
  EXPECT_EQ(frames[1].lastRow().substr(76), "4 LY");
}

TEST_F(ChartBrowse, HShowsTheKeptTurnsTracksAndLastSeenTargetsReadOneTurnAtATime) {
  // Without kept turns H does nothing.
  press({character('C'), character('H'), esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_TRUE(frames[2].cells == frames[1].cells);

  // Turns 37 to 41 of the demo kept, 41 shown, the older ones loaded as needed.
  std::vector<std::unique_ptr<ResultData>> turns;
  turns.push_back(builder::makeDemoGame().result);
  turns.push_back(builder::makeNextDemoTurn(*turns.back()));
  while (turns.size() < 5) turns.push_back(builder::makeFollowingDemoTurn(*turns.back()));
  TurnSteps steps;
  for (const auto& turn : turns) steps.turns.push_back({turn->turnInfo.turn, nullptr, {}, false});
  steps.turns.back().result = turns.back().get();
  steps.turns.back().given = true;
  int loads = 0;
  steps.load = [&](std::size_t index, ResultData& into) -> LoadStatus {
    ++loads;
    into = *turns[index];
    return {};
  };
  ASSERT_TRUE(showTurn(steps, 4));
  loads = 0;
  BrowsePages pages;
  pages.steps = &steps;
  frames.clear();
  press({character('C'), scan::pageDown, character('H'), character('H'), character('H'), esc, esc});
  browse(std::move(pages));
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_EQ(loads, 3);  // 37 to 39; 40, which 41 is compared with, is loaded already
  EXPECT_FALSE(frames[3].cells == frames[2].cells);
  EXPECT_TRUE(frames[4].cells == frames[2].cells);
  EXPECT_TRUE(frames[5].cells == frames[3].cells);
  // Salt Widow, out of sight since turn 37, where it was then: 37 light years east
  // and 115 south of ship 12, at 8 a column.
  const auto cell = [](const Shown& shown, int column, int row) {
    return shown.cells[static_cast<std::size_t>((row - 1) * shown.size.width + column - 1)];
  };
  EXPECT_EQ(cell(frames[3], 45, 19), (Cell{0x1F, attributeOf(colour::brown, colour::black)}));
  EXPECT_NE(cell(frames[2], 45, 19).character, 0x1F);
}

// Of each kept turn the overlay asks for the ships and the targets alone, and with
// no more than those it draws what it draws from the turns loaded whole.
TEST_F(ChartBrowse, HReadsOnlyTheShipsAndTargetsOfEachKeptTurn) {
  const auto turns = testing::demoTurns(5);  // 37 to 41, 41 shown
  int loads = 0;
  TurnSteps steps = testing::keptSteps(turns, loads);
  // The H frame of turns loaded whole, then of turns read section by section.
  const auto overlayFrame = [&] {
    BrowsePages pages;
    pages.steps = &steps;
    frames.clear();
    press({character('C'), scan::pageDown, character('H'), esc, esc});
    browse(std::move(pages));
    EXPECT_EQ(frames.size(), 5u);
    return frames.size() > 3 ? frames[3].cells : std::vector<Cell>{};
  };
  const std::vector<Cell> whole = overlayFrame();
  std::vector<SectionSet> asked;
  steps.loadSections = [&](std::size_t index, SectionSet wanted, ResultData& into) -> LoadStatus {
    asked.push_back(wanted);
    const ResultData& from = *turns[index];
    if ((wanted & sectionBit(table_entry::ships)) != 0) {
      into.shipCount = from.shipCount;
      into.shipRecords = from.shipRecords;
    }
    if ((wanted & sectionBit(table_entry::targets)) != 0) {
      into.targetCount = from.targetCount;
      into.targetRecords = from.targetRecords;
    }
    return {};
  };
  loads = 0;
  EXPECT_TRUE(overlayFrame() == whole);
  EXPECT_EQ(loads, 0);
  // 37 to 39; 40, which 41 is compared with, is loaded already.
  const auto shipsAndTargets =
      static_cast<SectionSet>(sectionBit(table_entry::ships) | sectionBit(table_entry::targets));
  EXPECT_EQ(asked, std::vector<SectionSet>(3, shipsAndTargets));
}

}  // namespace
}  // namespace quellmar
