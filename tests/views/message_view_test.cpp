// The Messages page as the player sees it: the box by column and row on each
// message page, the colours of the lines, and what happens to long lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

using testing::attributesOf;
using Bytes = std::vector<std::uint8_t>;

constexpr char green = attributeOf(2, 0);
constexpr char lightGreen = attributeOf(10, 0);
constexpr char frame = attributeOf(7, 0);
constexpr char white = attributeOf(15, 0);

const std::string topBorder = "\xDA" + std::string(42, '\xC4') + "\xBF";
const std::string bottomBorder = "\xC0" + std::string(42, '\xC4') + "\xD9";
const std::string blankBox(44, ' ');

// Columns 19 to 62 of a row that holds a closed line: both edges, the text from 21.
std::string closedLine(const std::string& text) {
  std::string row = "\xB3 " + text;
  row.resize(43, ' ');
  return row + "\xB3";
}

struct MessageViewTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  TextScreen& screen = fixture.screen;
  ResultData& result = *fixture.result;
  std::uint16_t number = 1;
  std::uint16_t page = 0;

  void addMessage(const Bytes& stored) {
    builder::setMessageText(result.messageEntries[result.messageCount++], stored);
  }
  void addMessage(std::string_view text) { addMessage(builder::encodeMessageText(text)); }
  void draw() {
    drawSummaryFrame(fixture.context());
    number = fixture.clampedByTheLoop(section::messages, number);
    showMessageView(fixture.context(), number, page);
  }
  // Columns 19 to 62 of every view row, 13 to 24.
  std::vector<std::string> boxRows() const {
    std::vector<std::string> rows;
    for (int row = 13; row <= 24; ++row) rows.push_back(screenText(screen, 19, row, 44));
    return rows;
  }
};

TEST_F(MessageViewTest, BoxRowsOnEachPage) {
  struct Case {
    const char* what;
    Bytes stored;
    std::uint16_t page;
    std::map<int, std::string> rows;  // screen row -> columns 19 to 62; others blank
  };
  const Bytes ab = {78, 26, 79, 26};  // "A", line end, "B", line end
  const Case cases[] = {
      {"A/B page 0",
       ab,
       0,
       {{13, topBorder}, {14, closedLine("A")}, {15, closedLine("B")}, {16, bottomBorder}}},
      {"A/B page 1", ab, 1, {{13, closedLine("A")}, {14, closedLine("B")}, {15, bottomBorder}}},
      {"A/B page 2", ab, 2, {{13, closedLine("B")}, {14, bottomBorder}}},
      {"A/B page 3", ab, 3, {{13, bottomBorder}}},
      {"A/B page 4", ab, 4, {}},
      {"A/B page 10", ab, 10, {}},
      {"empty text page 0", {}, 0, {{13, topBorder}, {14, bottomBorder}}},
      {"empty text page 1", {}, 1, {{13, bottomBorder}}},
      {"empty text page 2", {}, 2, {}},
      // The open last line gets both edges and its text, and the bottom border on
      // the row below it, where it covers nothing.
      {"no final line end",
       {78, 79, 26, 80, 81},
       0,
       {{13, topBorder}, {14, closedLine("AB")}, {15, closedLine("CD")}, {16, bottomBorder}}},
      {"no final line end, page 2",
       {78, 79, 26, 80, 81},
       2,
       {{13, closedLine("CD")}, {14, bottomBorder}}},
      {"no final line end, page 3", {78, 79, 26, 80, 81}, 3, {{13, bottomBorder}}},
      {"empty line",
       {78, 26, 26, 79, 26},
       0,
       {{13, topBorder},
        {14, closedLine("A")},
        {15, closedLine("")},
        {16, closedLine("B")},
        {17, bottomBorder}}},
  };
  for (const Case& c : cases) {
    fixture.result->messageCount = 0;
    addMessage(c.stored);
    page = c.page;
    draw();
    const std::vector<std::string> rows = boxRows();
    for (int row = 13; row <= 24; ++row) {
      const auto expected = c.rows.find(row);
      EXPECT_EQ(rows[static_cast<std::size_t>(row - 13)],
                expected != c.rows.end() ? expected->second : blankBox)
          << c.what << ", row " << row;
    }
    // On every page: the header and both indicators, column 20 never written.
    EXPECT_EQ(screenText(screen, 35, 7, 20), "Message #1          ") << c.what;
    EXPECT_EQ(screenText(screen, 63, 13, 7), "[Page\x18]") << c.what;
    EXPECT_EQ(screenText(screen, 63, 24, 7), "[Page\x19]") << c.what;
    EXPECT_EQ(page, c.page) << c.what;
  }
}

TEST_F(MessageViewTest, ColoursOfLinesEdgesAndIndicators) {
  addMessage("Ab\nCd\nEf\n");
  draw();
  EXPECT_EQ(attributesOf(screen, 35, 7, 10), std::string(10, green));
  EXPECT_EQ(attributesOf(screen, 19, 13, 44), std::string(44, frame));
  EXPECT_EQ(attributesOf(screen, 63, 13, 7), std::string(7, white));
  EXPECT_EQ(attributesOf(screen, 63, 24, 7), std::string(7, white));
  // Line 1 light green, the others green; edges and borders light grey.
  EXPECT_EQ(attributesOf(screen, 19, 14, 4), (std::string{frame, green, lightGreen, lightGreen}));
  EXPECT_EQ(attributesOf(screen, 19, 15, 4), (std::string{frame, green, green, green}));
  EXPECT_EQ(attributesOf(screen, 62, 15, 1), std::string{frame});
  EXPECT_EQ(attributesOf(screen, 19, 17, 44), std::string(44, frame));
  // Colours and window as the browse loop expects them afterwards.
  EXPECT_EQ(screen.colours, green);
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));

  // On page 1 line 2 is the first on show, still green: colour goes by line number.
  page = 1;
  draw();
  EXPECT_EQ(attributesOf(screen, 21, 13, 2), std::string(2, lightGreen));
  EXPECT_EQ(attributesOf(screen, 21, 14, 2), std::string(2, green));
}

TEST_F(MessageViewTest, MoreThan21LinesShowLines10To21OnTheLastPage) {
  std::string text;
  for (int line = 1; line <= 25; ++line) text += "Line " + std::to_string(line) + "\n";
  addMessage(text);
  page = 10;
  draw();
  for (int row = 13; row <= 24; ++row) {
    EXPECT_EQ(screenText(screen, 19, row, 44), closedLine("Line " + std::to_string(row - 3)))
        << "row " << row;
  }
  // Line 26, where the bottom border belongs, is far below the page.
  for (int row = 13; row <= 24; ++row) EXPECT_NE(screenText(screen, 19, row, 1), "\xC0");
}

// PgDn through the browse loop, `count` times; the pages the loop then holds.
struct MessagePagingTest : MessageViewTest {
  BrowseState state;
  BrowsePages browsePages;
  std::vector<int> pressEach(std::uint8_t scanCode, int count) {
    std::vector<int> pages;
    for (int k = 0; k < count; ++k) {
      fixture.keys.pressScan(scanCode);
      EXPECT_TRUE(takeBrowseKey(fixture.context(), state, browsePages, fixture.keyboard));
      pages.push_back(state.cursor.messagePage);
    }
    drawBrowsePass(fixture.context(), state, browsePages, fixture.keyboard.keyWaiting);
    return pages;
  }
  void SetUp() override {
    state.currentSection = section::messages;
    drawSummaryFrame(fixture.context());
  }
};

std::string numberedLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += "Line " + std::to_string(line) + "\n";
  return text;
}

TEST_F(MessagePagingTest, A30LineMessageIsPagedToItsBottomBorderAndBack) {
  addMessage(numberedLines(30));
  std::vector<int> expected;
  for (int p = 1; p <= 20; ++p) expected.push_back(p);
  expected.push_back(20);  // the border is on the last row: PgDn stops
  EXPECT_EQ(pressEach(scan::pageDown, 21), expected);
  for (int row = 13; row <= 23; ++row) {
    EXPECT_EQ(screenText(screen, 19, row, 44), closedLine("Line " + std::to_string(row + 7)))
        << "row " << row;
  }
  EXPECT_EQ(screenText(screen, 19, 24, 44), bottomBorder);

  EXPECT_EQ(pressEach(scan::pageUp, 20).back(), 0);
  EXPECT_EQ(screenText(screen, 19, 13, 44), topBorder);
  EXPECT_EQ(screenText(screen, 19, 14, 44), closedLine("Line 1"));
}

TEST_F(MessagePagingTest, AMessageThatFitsByPage10StopsThere) {
  // 20 lines: page 10 shows lines 10 to 20 and the border on row 24.
  addMessage(numberedLines(20));
  EXPECT_EQ(pressEach(scan::pageDown, 12).back(), 10);
  EXPECT_EQ(screenText(screen, 19, 23, 44), closedLine("Line 20"));
  EXPECT_EQ(screenText(screen, 19, 24, 44), bottomBorder);
  // A short message stops at 10 too, and a long one after it goes on from there.
  addMessage("Short\n");
  addMessage(numberedLines(25));
  state.cursor.messagePage = 0;
  EXPECT_EQ(pressEach(scan::right, 1).back(), 0);
  EXPECT_EQ(pressEach(scan::pageDown, 12).back(), 10);
  EXPECT_EQ(pressEach(scan::right, 1).back(), 10);  // the page is kept
  EXPECT_EQ(pressEach(scan::pageDown, 6), (std::vector<int>{11, 12, 13, 14, 15, 15}));
  EXPECT_EQ(screenText(screen, 19, 23, 44), closedLine("Line 25"));
  EXPECT_EQ(screenText(screen, 19, 24, 44), bottomBorder);
  // Back on the short message a page beyond 10 comes down to its last, 10, and
  // PgDn does nothing.
  pressEach(scan::left, 1);
  EXPECT_EQ(state.cursor.messagePage, 10);
  EXPECT_EQ(pressEach(scan::pageDown, 1).back(), 10);
  EXPECT_EQ(pressEach(scan::pageUp, 1).back(), 9);
}

// A page beyond 10 belongs to the long message: another message is shown from its
// own last page instead of an empty box, while pages up to 10 are kept.
TEST_F(MessagePagingTest, APageBeyond10ComesDownToTheNextMessagesLastPage) {
  addMessage(numberedLines(30));
  addMessage(numberedLines(15));
  addMessage(numberedLines(28));
  // The keys, then the pass they start; the page the pass showed.
  const auto pageAfter = [&](std::uint8_t scanCode, int count) {
    pressEach(scanCode, count);
    return state.cursor.messagePage;
  };
  EXPECT_EQ(pageAfter(scan::pageDown, 20), 20);
  EXPECT_EQ(pageAfter(scan::right, 1), 10);
  EXPECT_EQ(screenText(screen, 35, 7, 10), "Message #2");
  EXPECT_EQ(screenText(screen, 19, 13, 44), closedLine("Line 10"));
  EXPECT_EQ(screenText(screen, 19, 19, 44), bottomBorder);
  // Up to 10 the page is kept: on to the third message and back.
  EXPECT_EQ(pageAfter(scan::right, 1), 10);
  EXPECT_EQ(pageAfter(scan::pageDown, 2), 12);
  EXPECT_EQ(pageAfter(scan::left, 1), 10);
  EXPECT_EQ(pageAfter(scan::right, 1), 10);
  EXPECT_EQ(screenText(screen, 19, 13, 44), closedLine("Line 10"));
}

TEST_F(MessagePagingTest, AnOpenLastLinePastPage10ShowsWithItsBorderBelow) {
  addMessage(numberedLines(24) + "Last words");
  const std::vector<int> pages = pressEach(scan::pageDown, 16);
  EXPECT_EQ(pages.back(), 15);
  EXPECT_EQ(screenText(screen, 19, 23, 44), closedLine("Last words"));
  EXPECT_EQ(screenText(screen, 19, 24, 44), bottomBorder);
}

TEST_F(MessageViewTest, LongLinesAreCutAtTheWindowsRightEdgeAndNeverWrap) {
  const std::string line41(41, 'a');
  const std::string line42 = std::string(41, 'b') + "X";
  std::string line59(59, 'c');
  std::string line70 = std::string(59, 'd') + "EFGHIJKLMNO";
  addMessage(line70 + "\n" + line41 + "\n" + line42 + "\n" + line59 + "\n");
  page = 1;
  draw();
  // Line 1 on row 13 runs over the upper indicator up to column 80, then stops.
  EXPECT_EQ(screenText(screen, 19, 13, 62),
            "\xB3 " + std::string(41, 'd') + "\xB3" + std::string(17, 'd') + "E");
  EXPECT_EQ(screenText(screen, 19, 14, 44), closedLine(line41));  // up to column 61
  // The 42nd character stands at column 62, where the right edge replaces it.
  EXPECT_EQ(screenText(screen, 19, 15, 44), closedLine(std::string(41, 'b')));
  EXPECT_EQ(screenText(screen, 63, 16, 18), std::string(17, 'c') + " ");
  // Nothing wrapped onto the following rows or scrolled the window.
  EXPECT_EQ(screenText(screen, 19, 17, 44), bottomBorder);
  EXPECT_EQ(screenText(screen, 1, 14, 18), std::string(18, ' '));
  EXPECT_EQ(screenText(screen, 63, 24, 7), "[Page\x19]");

  // A narrower window, as the combat page leaves it, does not shorten the line.
  setWindow(screen, 3, 13, 78, 24);
  for (int column : {79, 80}) cellAt(screen, column, 13).character = '#';
  cellAt(screen, 79, 14).character = '#';
  number = fixture.clampedByTheLoop(section::messages, number);
  showMessageView(fixture.context(), number, page);
  EXPECT_EQ(screenText(screen, 77, 13, 4), "dddE");
  EXPECT_EQ(screenText(screen, 79, 14, 2), "  ");
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
}

TEST_F(MessageViewTest, AFullLineShowsToColumn80AfterTheCombatPageAndLeavesNothingBehind) {
  // Characters 43 to 60 of line 1 stand in columns 63 to 80 of row 14.
  std::string line60;
  for (int k = 1; k <= 60; ++k) line60 += static_cast<char>('A' + k % 26);
  addMessage(line60 + "\n");
  result.combatRecords[0].sides[1].owner = 3;  // a recording that is not stale
  result.combatCount = 1;
  drawSummaryFrame(fixture.context());
  BrowseState state;
  state.currentSection = section::combats;
  BrowsePages pages;
  const Keyboard& keys = fixture.keyboard;
  drawBrowsePass(fixture.context(), state, pages, keys.keyWaiting);
  ASSERT_EQ(screen.window.right, 78);

  fixture.keys.pressScan(72);  // Up: Messages
  ASSERT_TRUE(takeBrowseKey(fixture.context(), state, pages, keys));
  drawBrowsePass(fixture.context(), state, pages, keys.keyWaiting);
  EXPECT_EQ(screenText(screen, 63, 14, 18), line60.substr(42));

  fixture.keys.pressScan(80);  // Down: VCRs again
  ASSERT_TRUE(takeBrowseKey(fixture.context(), state, pages, keys));
  drawBrowsePass(fixture.context(), state, pages, keys.keyWaiting);
  for (int row = 13; row <= 24; ++row) {
    EXPECT_EQ(screenText(screen, 79, row, 2), "  ") << "row " << row;
  }
}

TEST_F(MessageViewTest, DecodedControlsAndHighCodesAreGlyphs) {
  // Bell, backspace and line feed (stored 20, 21, 23), then stored 0 and 12.
  addMessage(Bytes{78, 20, 21, 23, 79, 0, 12, 26});
  const unsigned bellsBefore = screen.bellCount;
  draw();
  EXPECT_EQ(screenText(screen, 19, 14, 44), closedLine("A\x07\x08\x0A"
                                                       "B\xF3\xFF"));
  EXPECT_EQ(screen.bellCount, bellsBefore);
  EXPECT_EQ(screenText(screen, 19, 15, 44), bottomBorder);
}

TEST_F(MessageViewTest, NumberAboveTheCountShowsTheLastMessage) {
  addMessage("first\n");
  addMessage("second\n");
  addMessage("third\n");
  number = 32767;  // End
  draw();
  EXPECT_EQ(number, 3);
  EXPECT_EQ(screenText(screen, 35, 7, 20), "Message #3          ");
  EXPECT_EQ(screenText(screen, 21, 14, 5), "third");
}

TEST_F(MessageViewTest, ThePageIsKeptWhenMovingToAnotherMessage) {
  addMessage("one\ntwo\nthree\nfour\n");
  addMessage("Line 1\nLine 2\nLine 3\nLine 4\nLine 5\n");
  drawSummaryFrame(fixture.context());
  BrowseState state;
  state.currentSection = section::messages;
  for (int k = 0; k < 3; ++k) fixture.keys.pressScan(81);  // PgDn
  fixture.keys.pressScan(77);                              // Right
  BrowsePages pages;
  const Keyboard& keys = fixture.keyboard;
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(takeBrowseKey(fixture.context(), state, pages, keys));
  drawBrowsePass(fixture.context(), state, pages, keys.keyWaiting);
  EXPECT_EQ(screenText(screen, 35, 7, 10), "Message #2");
  EXPECT_EQ(screenText(screen, 19, 13, 44), closedLine("Line 3"));
  EXPECT_EQ(state.cursor.messagePage, 3);
}

}  // namespace
}  // namespace quellmar
