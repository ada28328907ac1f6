// The find prompt, n and N, the help page and the pager letters on the page model,
// driven by scripted keys through the real pages: what the frame shows after each.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/sections.hpp"
#include "screen/grid_text.hpp"
#include "shell/browse_loop.hpp"
#include "shell/key_reference.hpp"
#include "shell/summary_frame.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using builder::chars;

constexpr std::uint8_t esc = 27, enter = 13, backspace = 8, f1 = 59;
// Columns 1 to 44 of the status row as the frame has them; the views write from 45.
const std::string exitHint = " [Esc] Exit" + std::string(33, ' ');

struct FindPageTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  TextScreen& screen = fixture.screen;
  BrowseState state;
  BrowsePages pages;

  void SetUp() override {
    ResultData& r = *fixture.result;
    ReferenceData& ref = *fixture.reference;
    r.shipCount = 3;
    r.shipRecords[0].id = 12;
    r.shipRecords[0].name = chars<20>("Lark of Osse");
    r.shipRecords[1].id = 417;
    r.shipRecords[1].name = chars<20>("Halberd");
    r.shipRecords[2].id = 9;
    r.shipRecords[2].name = chars<20>("Quiet Moth");
    r.planetCount = 1;
    r.planetRecords[0].planetId = 88;
    r.targetCount = 1;
    r.targetRecords[0].id = 230;
    r.targetRecords[0].name = chars<20>("Grey Wanderer");
    r.messageCount = 2;
    builder::setMessageText(r.messageEntries[0], builder::encodeMessageText("Hello there\n"));
    std::string scanLog = "Scan log\n";
    for (int line = 2; line <= 29; ++line) scanLog += "entry " + std::to_string(line) + "\n";
    scanLog += "Ion storm near Velmi\n";
    builder::setMessageText(r.messageEntries[1], builder::encodeMessageText(scanLog));
    r.combatCount = 1;
    r.combatRecords[0].sides[0].name = chars<20>("Red Talon");
    r.combatRecords[0].sides[1].name = chars<20>("Kestrel Base");
    r.combatRecords[0].sides[1].owner = 5;
    r.turnInfo.player = 2;
    ref.planetNames[87] = chars<20>("Velmi");
    ref.raceShortNames[1] = chars<20>("The Orrin Tribunal");
    ref.raceShortNames[6] = chars<20>("Drusse Corsairs");
    drawSummaryFrame(fixture.context());
    pass();
  }

  void pass() { drawBrowsePass(fixture.context(), state, pages, fixture.keyboard.keyWaiting); }
  // One key, then the pass it starts; false when the key ended the program.
  bool press(std::uint8_t code) {
    fixture.keys.press({code});
    const bool browsing = takeBrowseKey(fixture.context(), state, pages, fixture.keyboard);
    if (browsing) pass();
    return browsing;
  }
  bool pressScan(std::uint8_t scanCode) {
    fixture.keys.pressScan(scanCode);
    const bool browsing = takeBrowseKey(fixture.context(), state, pages, fixture.keyboard);
    if (browsing) pass();
    return browsing;
  }
  void type(std::string_view text) {
    for (char c : text) ASSERT_TRUE(press(static_cast<std::uint8_t>(c)));
  }
  // Text as the terminal's bracketed paste hands it over, a character at a time.
  void paste(std::string_view text) {
    for (char c : text) {
      fixture.keys.press({0, scan::pasted, static_cast<std::uint8_t>(c)});
      ASSERT_TRUE(takeBrowseKey(fixture.context(), state, pages, fixture.keyboard));
      pass();
    }
  }
  void find(std::string_view text) {
    ASSERT_TRUE(press('/'));
    type(text);
    ASSERT_TRUE(press(enter));
  }
  std::string statusRow() const { return screenRow(screen, 25); }
  std::string nameBox() const { return screenText(screen, 35, 7, 20); }
  int highlightedSection() const {
    for (int s = 1; s <= sectionCount; ++s) {
      if (cellAt(screen, 2, s + 4).attribute == attributeOf(15, 4)) return s;
    }
    return 0;
  }
  void restart() {
    state = BrowseState{};
    pass();
  }
};

std::string padded(std::string text, std::size_t width = 20) {
  text.resize(width, ' ');
  return text;
}

TEST_F(FindPageTest, EachKindOfMatchShowsItsSectionAndRecord) {
  struct Case {
    const char* typed;
    int section;
    const char* name;
  };
  const Case cases[] = {
      {"halb", section::ships, "Halberd"},                 // ship name, any case
      {"417", section::ships, "Halberd"},                  // ship ID
      {"#417", section::ships, "Halberd"},                 // ship ID with #
      {"VELMI", section::planets, "Velmi"},                // planet name
      {"#88", section::planets, "Velmi"},                  // planet number
      {"#230", section::targets, "Grey Wanderer"},         // target ID
      {"wanderer", section::targets, "Grey Wanderer"},     // target name
      {"hello", section::messages, "Message #1"},          // message text
      {"kestrel", section::combats, "Battle #1"},          // combat side 2
      {"red talon", section::combats, "Battle #1"},        // combat side 1
      {"corsairs", section::scores, "sorted by race id"},  // race name
  };
  for (const Case& c : cases) {
    restart();
    find(c.typed);
    EXPECT_EQ(highlightedSection(), c.section) << c.typed;
    EXPECT_EQ(nameBox(), padded(c.name)) << c.typed;
    EXPECT_EQ(statusRow().substr(0, 44), exitHint) << c.typed;
    EXPECT_TRUE(cursorHidden(screen)) << c.typed;
  }
}

TEST_F(FindPageTest, AMessageMatchSetsThePageSoTheLineIsInTheWindow) {
  find("ion storm");
  EXPECT_EQ(nameBox(), padded("Message #2"));
  // Line 30 of 30: page 19 shows lines 19 to 30, line 30 on row 24.
  EXPECT_EQ(state.cursor.messagePage, 19);
  EXPECT_EQ(screenText(screen, 21, 24, 20), "Ion storm near Velmi");
  // Back to a line already in the window: the page stays.
  find("entry 25");
  EXPECT_EQ(state.cursor.messagePage, 19);
  // Line 1 of the other message: the nearest page that shows it.
  find("hello");
  EXPECT_EQ(nameBox(), padded("Message #1"));
  EXPECT_EQ(state.cursor.messagePage, 1);
  EXPECT_EQ(screenText(screen, 21, 13, 11), "Hello there");
}

TEST_F(FindPageTest, NFindsTheNextAndNTheOneBeforeRoundTheSections) {
  find("l");  // Lark is ship 1, the record on show: the next is Halberd
  EXPECT_EQ(nameBox(), padded("Halberd"));
  std::vector<std::pair<int, std::string>> next;
  for (int k = 0; k < 9; ++k) {
    ASSERT_TRUE(press('n'));
    next.emplace_back(state.currentSection, nameBox());
  }
  const std::vector<std::pair<int, std::string>> expected = {
      {section::planets, padded("Velmi")},
      {section::messages, padded("Message #1")},
      {section::messages, padded("Message #2")},
      {section::combats, padded("Battle #1")},
      {section::scores, padded("sorted by race id")},
      {section::scores, padded("sorted by score")},
      {section::scores, padded("ptScores")},
      {section::ships, padded("Lark of Osse")},
      {section::ships, padded("Halberd")},
  };
  EXPECT_EQ(next, expected);
  ASSERT_TRUE(press('N'));
  EXPECT_EQ(nameBox(), padded("Lark of Osse"));
  ASSERT_TRUE(press('N'));  // round backwards to the last score page
  EXPECT_EQ(highlightedSection(), section::scores);
  EXPECT_EQ(nameBox(), padded("ptScores"));
}

TEST_F(FindPageTest, NothingFoundShowsTheTextUntilTheNextKeyAndChangesNothing) {
  ASSERT_TRUE(pressScan(scan::right));
  const TextPage before = screen.page;
  find("xyzzy");
  EXPECT_EQ(statusRow(), padded(" Not found: xyzzy", 80));
  EXPECT_EQ(nameBox(), padded("Halberd"));
  EXPECT_EQ(currentRecord(state), 2);
  for (int row = 1; row <= 24; ++row) {
    EXPECT_EQ(screenRow(screen, row), screenRow(TextScreen{before}, row)) << "row " << row;
  }
  // The next key takes the answer away and acts as usual.
  ASSERT_TRUE(pressScan(scan::right));
  EXPECT_EQ(statusRow().substr(0, 44), exitHint);
  EXPECT_EQ(nameBox(), padded("Quiet Moth"));
  // n looks again for the same text, N too.
  ASSERT_TRUE(press('n'));
  EXPECT_EQ(statusRow(), padded(" Not found: xyzzy", 80));
  ASSERT_TRUE(press('N'));
  EXPECT_EQ(statusRow(), padded(" Not found: xyzzy", 80));
}

TEST_F(FindPageTest, EscClosesThePromptAndTheHelpWithoutEnding) {
  const TextPage frame = screen.page;
  ASSERT_TRUE(press('/'));
  type("halb");
  EXPECT_EQ(statusRow(), padded(" Find: halb", 80));
  EXPECT_FALSE(cursorHidden(screen));
  EXPECT_EQ(screen.cursorX, 12);
  EXPECT_EQ(screen.cursorY, 25);
  ASSERT_TRUE(press(esc));
  EXPECT_TRUE(screen.page == frame);
  EXPECT_TRUE(cursorHidden(screen));
  ASSERT_TRUE(press('n'));  // Esc searched nothing: n has nothing to look for
  EXPECT_TRUE(screen.page == frame);

  for (const bool byF1 : {false, true}) {
    ASSERT_TRUE(byF1 ? pressScan(f1) : press('?'));
    // The help has the whole terminal; the frame waits under it as it was.
    EXPECT_EQ(gridRowText(state.wholeTerminal, 2).substr(2, 13), "Summary frame") << byF1;
    EXPECT_TRUE(screen.page == frame) << byF1;
    ASSERT_TRUE(press(esc)) << byF1;  // closes the help and does nothing else
    EXPECT_TRUE(screen.page == frame) << byF1;
  }
  // Any key closes the help and is not acted on: Right, q.
  ASSERT_TRUE(press('?'));
  ASSERT_TRUE(pressScan(scan::right));
  EXPECT_TRUE(screen.page == frame);
  ASSERT_TRUE(press('?'));
  ASSERT_TRUE(press('q'));
  EXPECT_TRUE(screen.page == frame);
  EXPECT_FALSE(press(esc));
}

// PgDn turns the help until its last key line is on show, PgUp back to the first;
// neither closes it, and at either end they stay. Any other key still closes it.
TEST_F(FindPageTest, PgDnReachesTheHelpsLastKeyLineAndPgUpTurnsBack) {
  const TextPage frame = screen.page;
  const std::vector<HelpLine> lines = helpLines();
  std::string last(lines.back().keys);
  last.resize(helpKeysWidth, ' ');
  last += lines.back().what;
  const auto onShow = [&](const std::string& text) {
    std::string page;
    for (int row = 1; row <= 25; ++row) page += gridRowText(state.wholeTerminal, row);
    return page.find(text) != std::string::npos;
  };
  const std::size_t screenfuls = helpPageCount(GridSize{80, 25}, lines);
  ASSERT_TRUE(press('?'));
  for (std::size_t turned = 1; turned < screenfuls; ++turned) {
    EXPECT_FALSE(onShow(last)) << turned;
    ASSERT_TRUE(pressScan(scan::pageDown));
  }
  EXPECT_TRUE(onShow(last));
  ASSERT_TRUE(pressScan(scan::pageDown));
  EXPECT_TRUE(onShow(last));
  for (std::size_t turned = 0; turned < screenfuls; ++turned) {
    ASSERT_TRUE(pressScan(scan::pageUp));
  }
  EXPECT_EQ(gridRowText(state.wholeTerminal, 2).substr(2, 13), "Summary frame");
  EXPECT_EQ(state.openPage, &pages.help);
  ASSERT_TRUE(pressScan(scan::right));
  EXPECT_EQ(state.openPage, nullptr);
  EXPECT_TRUE(screen.page == frame);
}

TEST_F(FindPageTest, ThePromptTakesPrintableCharactersUpTo40) {
  ASSERT_TRUE(press('/'));
  ASSERT_TRUE(press(backspace));  // on the empty prompt: nothing
  EXPECT_EQ(statusRow(), padded(" Find: ", 80));
  // The frame's keys are letters here, and the arrows do nothing.
  type("qhjkl");
  ASSERT_TRUE(pressScan(scan::down));
  ASSERT_TRUE(pressScan(f1));
  EXPECT_EQ(statusRow(), padded(" Find: qhjkl", 80));
  EXPECT_EQ(highlightedSection(), section::ships);
  ASSERT_TRUE(press(backspace));
  EXPECT_EQ(statusRow(), padded(" Find: qhjk", 80));
  // Room for 40: a 41st character is not taken; control bytes are not typed.
  const std::string forty = std::string(36, 'x') + "abcd";
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(press(backspace));
  ASSERT_TRUE(press(7));
  type(forty + "Z");
  EXPECT_EQ(statusRow(), padded(" Find: " + forty, 80));
  EXPECT_EQ(screen.cursorX, 48);
  ASSERT_TRUE(press(enter));
  EXPECT_EQ(statusRow(), padded(" Not found: " + forty, 80));
  // Enter on an empty prompt closes it and searches nothing.
  ASSERT_TRUE(press('/'));
  ASSERT_TRUE(press(enter));
  EXPECT_EQ(statusRow().substr(0, 44), exitHint);
}

TEST_F(FindPageTest, PastedTextIsTypedOnThePromptAndDoesNothingElsewhere) {
  const TextPage frame = screen.page;
  paste("qjlL/?C\x1b");  // keys of the frame, typed out: none acts
  EXPECT_TRUE(screen.page == frame);
  EXPECT_EQ(state.openPage, nullptr);
  ASSERT_TRUE(press('?'));
  paste("q");
  EXPECT_EQ(state.openPage, &pages.help);  // the help stays, as if nothing came
  ASSERT_TRUE(press(esc));

  ASSERT_TRUE(press('/'));
  paste("halb");
  EXPECT_EQ(statusRow(), padded(" Find: halb", 80));
  paste(std::string(40, 'x'));  // no more than the prompt holds
  EXPECT_EQ(statusRow(), padded(" Find: halb" + std::string(36, 'x'), 80));
  for (int k = 0; k < 36; ++k) ASSERT_TRUE(press(backspace));
  ASSERT_TRUE(press(enter));
  EXPECT_EQ(nameBox(), padded("Halberd"));
}

TEST_F(FindPageTest, PagerLettersActAsArrowsAndQEnds) {
  ASSERT_TRUE(press('j'));
  EXPECT_EQ(highlightedSection(), section::planets);
  ASSERT_TRUE(press('k'));
  ASSERT_TRUE(press('l'));
  EXPECT_EQ(nameBox(), padded("Halberd"));
  ASSERT_TRUE(press('h'));
  EXPECT_EQ(nameBox(), padded("Lark of Osse"));
  EXPECT_EQ(highlightedSection(), section::ships);
  EXPECT_FALSE(press('q'));
}

}  // namespace
}  // namespace quellmar
