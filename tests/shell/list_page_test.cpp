// The list page in the browse loop on the demo game, with scripted keys and a
// display that keeps every frame presented: opening on the section's record,
// sorting, the filter, Enter into the frame, Esc back to the frame as it was.
#include "shell/list_page.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/recorded_frames.hpp"
#include "turn_builder/demo_game.hpp"

namespace quellmar {
namespace {

constexpr auto character = testing::typed;

// The list's columns are checked to their width: its rows keep their end blanks.
struct Shown : testing::RecordedFrame {
  std::string row(int r) const { return line(r); }
  std::uint8_t attribute(int column, int r) const { return at(column, r).attribute; }
  bool isList() const { return row(size.height).find("Esc back") != std::string::npos; }
};

constexpr int esc = character('\x1b'), enter = character('\r');

struct ListBrowse : ::testing::Test {
  builder::DemoGame demo = builder::makeDemoGame();
  StartupSettings settings;
  TextScreen screen = browseScreen();
  testing::ScriptedKeyboard keys;
  Keyboard keyboard = keys.keyboard();
  GridSize size;
  std::vector<Shown> frames;

  ViewContext context() { return ViewContext{*demo.result, *demo.reference, settings, screen}; }

  void press(std::initializer_list<int> codes) { testing::pressKeys(keys, codes); }
  void type(std::string_view text) {
    for (char c : text) press({character(c)});
  }
  void paste(std::string_view text) {
    for (char c : text) keys.press({0, scan::pasted, static_cast<std::uint8_t>(c)});
  }

  void browse() {
    const Display display = testing::recordingDisplay(frames, size);
    drawSummaryFrame(context());
    runBrowseLoop(context(), keyboard, display);
    EXPECT_TRUE(keys.keys.empty());
  }
};

TEST_F(ListBrowse, OpensOnTheCurrentRecordSortsByNameAndEnterShowsTheShip) {
  // Ship 3 (44, Hollow Crown) is on show; sorted by name it is the fourth row.
  press({scan::right, scan::right, character('L'), character('>'), scan::down, enter, esc});
  browse();
  ASSERT_EQ(frames.size(), 7u);
  const Shown& opened = frames[3];
  ASSERT_TRUE(opened.isList());
  EXPECT_EQ(opened.row(1).substr(0, 8), "ID\x1E Name");
  EXPECT_EQ(opened.row(2).substr(0, 18), " 12 Brass Lantern ");
  EXPECT_EQ(opened.attribute(1, 4), 15 + 16 * 4);  // the bar on ship 44, in record order
  EXPECT_EQ(opened.row(4).substr(0, 17), " 44 Hollow Crown ");
  const Shown& sorted = frames[4];
  EXPECT_EQ(sorted.row(3).substr(0, 16), " 90 Cinder Gull ");
  EXPECT_EQ(sorted.row(5).substr(0, 17), " 44 Hollow Crown ");
  EXPECT_EQ(sorted.attribute(1, 5), 15 + 16 * 4);  // the bar stayed on its ship
  // Down to Lark of Osse (120, record 10); Enter shows it in the frame.
  const Shown& frame = frames[6];
  EXPECT_FALSE(frame.isList());
  EXPECT_EQ(frame.row(7).substr(34, 12), "Lark of Osse");
}

TEST_F(ListBrowse, FilterKeepsTheMatchingRowsAndEscOnThePromptChangesNothing) {
  press({character('L'), character('/')});
  type("oss");
  press({enter, character('/')});
  type("zzz");
  press({esc, esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 13u);
  EXPECT_EQ(frames[5].row(25).substr(0, 12), " Filter: oss");
  const Shown& filtered = frames[6];
  EXPECT_EQ(filtered.row(2).substr(0, 18), "120 Lark of Osse  ");
  EXPECT_EQ(filtered.row(3).substr(0, 20), std::string(20, ' '));
  // At 80 columns the key help leaves the filter room without its label.
  EXPECT_EQ(filtered.row(25).substr(0, 74),
            " Ships: 1 of 12  /oss  / filter  < > sort  r reverse  Enter show  Esc back");
  // Esc on the second prompt: the filter stays; Esc on the list: the frame as before.
  EXPECT_TRUE(frames[11].cells == filtered.cells);
  EXPECT_FALSE(frames[12].isList());
  EXPECT_TRUE(frames[12].cells == frames[0].cells);
}

TEST_F(ListBrowse, PastedTextIsTypedIntoTheFilterAndDoesNothingOnTheList) {
  press({character('L')});
  paste("q>r");
  press({character('/')});
  paste("oss\r");
  press({enter, esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 12u);
  EXPECT_TRUE(frames[4].cells == frames[1].cells);  // the list as it opened
  EXPECT_EQ(frames[9].row(25).substr(0, 12), " Filter: oss");
  EXPECT_EQ(frames[10].row(2).substr(0, 18), "120 Lark of Osse  ");
  EXPECT_FALSE(frames[11].isList());
}

// The filter finds a word on any line of a message, not only the first shown; the
// first line takes the width the number and the line count leave.
TEST_F(ListBrowse, MessagesAreFilteredByEveryLineAndTheirTextTakesTheWidth) {
  size = GridSize{132, 25};
  for (int k = 0; k < 4; ++k) press({scan::down});
  press({character('L'), character('/')});
  type("percen");
  press({enter, esc, esc});
  browse();
  const Shown& opened = frames[5];
  ASSERT_TRUE(opened.isList());
  // Message 6's first line, 38 characters, whole; the line count after it.
  EXPECT_EQ(opened.row(7).substr(0, 51), "   6 Distress signal from the Lark of Osse:       4")
      << opened.row(7);
  const Shown& filtered = frames[frames.size() - 2];
  EXPECT_NE(filtered.row(2).find("Distress signal from the Lark of Osse:"), std::string::npos)
      << filtered.row(2);
  EXPECT_EQ(filtered.row(3).substr(0, 20), std::string(20, ' '));
  EXPECT_EQ(filtered.row(25).substr(0, 20), " Messages: 1 of 12  ");
}

// A filter finds a value in a column scrolled off to the right: the Planets list's
// natives, past the 80 columns (only planet 41's are Amphibians).
TEST_F(ListBrowse, TheFilterFindsColumnsScrolledOffTheSide) {
  press({scan::down, character('L'), character('/')});
  type("amphib");
  press({enter, esc, esc});
  browse();
  const Shown& filtered = frames[frames.size() - 2];
  ASSERT_TRUE(filtered.isList());
  EXPECT_EQ(filtered.row(1).find("Natives"), std::string::npos);  // not shown at 80 columns
  EXPECT_EQ(filtered.row(2).substr(0, 12), " 41 Elbelsa ");
  EXPECT_EQ(filtered.row(25).substr(0, 18), " Planets: 1 of 8  ");
}

TEST_F(ListBrowse, LargerTerminalsShowMoreRowsAndColumnsSmallOnesTheNotice) {
  size = GridSize{200, 60};
  press({scan::down, character('L'), esc, esc});
  browse();
  const Shown& planets = frames[2];
  ASSERT_EQ(planets.size, (GridSize{200, 60}));
  EXPECT_NE(planets.row(1).find("Base"), std::string::npos);  // the last column fits
  EXPECT_EQ(planets.row(60).substr(0, 17), " Planets: 8 of 8 ");

  frames.clear();
  size = GridSize{60, 20};
  // 80 x 25 on a smaller terminal: it shows its notice, and L opens no list unseen.
  press({character('L'), esc});
  browse();
  ASSERT_EQ(frames.size(), 2u);
  for (const Shown& frame : frames) EXPECT_EQ(frame.size, GridSize{});
}

}  // namespace
}  // namespace quellmar
