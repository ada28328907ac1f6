// The browse loop driven by scripted keys, with stand-in pages that note the record
// the loop gave them (brought down to the section's last record) and what the
// screen looked like when they were drawn.
#include "shell/browse_loop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/sections.hpp"
#include "rules/text.hpp"
#include "shell/summary_frame.hpp"
#include "support/recorded_frames.hpp"
#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"

namespace quellmar {
namespace {

using testing::attributesOf;
using namespace section;  // the tables of calls below name them

// What a call notes in place of a section: the storage page, a page opened over it.
constexpr int storageCall = 8, promptCall = 9;

struct Call {
  int section;  // or storageCall, promptCall
  int record;
  int page;
  int highlightedRow;      // the menu row whose bar is 15 on 4, 0 if none or several
  bool sharedFieldsBlank;  // record-name box, status area and view window empty
};

std::vector<Call> calls;

int highlightedRow(const TextScreen& screen) {
  int found = 0;
  for (int row = 5; row <= 11; ++row) {
    const std::string bar = attributesOf(screen, 2, row, 20);
    if (bar == std::string(20, attributeOf(15, 4))) {
      if (found != 0) return 0;
      found = row;
    } else if (bar != std::string(20, attributeOf(2, 0))) {
      return 0;
    }
  }
  return found;
}

bool sharedFieldsBlank(const TextScreen& screen) {
  if (screenText(screen, 35, 7, 20) != std::string(20, ' ')) return false;
  if (attributesOf(screen, 35, 7, 20) != std::string(20, attributeOf(2, 0))) return false;
  if (screenText(screen, 45, 25, 33) != std::string(33, ' ')) return false;
  if (attributesOf(screen, 45, 25, 33) != std::string(33, attributeOf(15, 2))) return false;
  for (int row = screen.window.top; row <= screen.window.bottom; ++row) {
    const int width = screen.window.right - screen.window.left + 1;
    const auto cells = static_cast<std::size_t>(width);
    if (screenText(screen, screen.window.left, row, width) != std::string(cells, ' ')) return false;
    if (attributesOf(screen, screen.window.left, row, width) !=
        std::string(cells, static_cast<char>(screen.colours)))
      return false;
  }
  return true;
}

// Notes the call, then fills the fields the loop must blank before the next view.
void note(const ViewContext& view, int section, std::uint16_t record, int page) {
  calls.push_back(
      {section, record, page, highlightedRow(view.screen), sharedFieldsBlank(view.screen)});
  putText(view.screen, "Stand-in record name", 35, 7, 2, 0);
  putText(view.screen, "status of the view", 45, 25, 15, 2);
  writeText(view.screen, "a line of the view");
}

template <int Section>
void sectionPage(const PageDrawing& drawing) {
  const BrowseState& state = drawing.state;
  note(drawing.view, Section, recordOf(state.cursor, Section),
       Section == section::messages ? state.cursor.messagePage : -1);
}

void storagePage(const PageDrawing& drawing) {
  calls.push_back({storageCall, recordOf(drawing.state.cursor, starbases), -1,
                   highlightedRow(drawing.view.screen), true});
}

KeyAnswer closeAndPass(const ViewContext&, BrowseState&, BrowsePages&, Key) {
  return KeyAnswer::closePassed;
}

// The program's pages with stand-ins drawn in place of the sections' and the
// storage page's: the sections keep their own keys.
const BrowsePages standInPages = [] {
  BrowsePages pages;
  constexpr void (*drawings[])(const PageDrawing&) = {
      sectionPage<ships>,    sectionPage<planets>, sectionPage<starbases>, sectionPage<targets>,
      sectionPage<messages>, sectionPage<combats>, sectionPage<scores>};
  for (std::size_t s = 0; s < pages.sections.size(); ++s) pages.sections[s].draw = drawings[s];
  pages.storage = Page{.draw = storagePage, .answer = closeAndPass};
  return pages;
}();

constexpr std::uint8_t home = scan::home, end = scan::end, up = scan::up, down = scan::down,
                       left = scan::left, right = scan::right, pgUp = scan::pageUp,
                       pgDn = scan::pageDown;

struct BrowseTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;

  void SetUp() override {
    calls.clear();
    ResultData& result = *fixture.result;
    result.shipCount = 5;
    result.planetCount = 0;
    result.starbaseCount = 2;
    result.targetCount = 3;
    result.messageCount = 4;
    result.combatCount = 1;
  }

  void press(std::initializer_list<int> keys) { testing::pressKeys(fixture.keys, keys); }

  void browse() {
    drawSummaryFrame(fixture.context());
    runBrowseLoop(fixture.context(), fixture.keyboard, {}, standInPages);
  }

  // The (section, record) of each view call.
  std::vector<std::pair<int, int>> shown() const {
    std::vector<std::pair<int, int>> result;
    for (const Call& call : calls) result.emplace_back(call.section, call.record);
    return result;
  }
};

constexpr auto character = testing::typed;
constexpr int esc = character('\x1b');

TEST_F(BrowseTest, UpAndDownMoveTheHighlightWithoutWrapping) {
  press({up, down, down, down, down, down, down, down, up, esc});
  browse();
  std::vector<int> rows;
  for (const Call& call : calls) rows.push_back(call.highlightedRow);
  EXPECT_EQ(rows, (std::vector<int>{5, 5, 6, 7, 8, 9, 10, 11, 11, 10}));
  EXPECT_EQ(fixture.keys.keys.size(), 0u);
}

TEST_F(BrowseTest, EveryPassBlanksTheSharedFieldsBeforeTheView) {
  press({right, character('x'), down, esc});
  browse();
  ASSERT_EQ(calls.size(), 4u);
  for (const Call& call : calls) EXPECT_TRUE(call.sharedFieldsBlank);
  EXPECT_EQ(screenText(fixture.screen, 2, 25, 10), "[Esc] Exit");
}

TEST_F(BrowseTest, RecordNumbersPerSection) {
  press({right, end,  left, down, right, end,  down, end, up,    up,   home, left,
         down,  down, down, down, down,  down, down, end, right, home, esc});
  browse();
  const std::vector<std::pair<int, int>> expected = {
      {ships, 1},     {ships, 2},     {ships, 5},   {ships, 4},     // Right, End, Left
      {planets, 1},   {planets, 1},   {planets, 1},                 // an empty section stays at 1
      {starbases, 1}, {starbases, 2},                               // End in Starbases
      {planets, 1},   {ships, 4},                                   // Ships kept its record
      {ships, 1},     {ships, 1},                                   // Home, Left at 1
      {planets, 1},   {starbases, 2}, {targets, 1}, {messages, 1},  // Down to Scores
      {combats, 1},   {scores, 1},    {scores, 1},                  // and past
      {scores, 3},    {scores, 3},    {scores, 1},                  // score pages: End, Right, Home
  };
  EXPECT_EQ(shown(), expected);
}

TEST_F(BrowseTest, PageKeysOnlyInMessagesAndOnlyWithinZeroToTen) {
  press({pgDn, down, down, down, down, pgUp});
  for (int k = 0; k < 12; ++k) press({pgDn});
  press({pgUp, right, up, pgDn, pgUp, down, esc});
  browse();
  std::vector<int> pages;
  for (const Call& call : calls) {
    if (call.section == messages) pages.push_back(call.page);
  }
  EXPECT_EQ(pages, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 9, 9, 9}));
  EXPECT_EQ(calls[1].section, ships);  // PgDn in Ships: a pass, nothing else
  EXPECT_EQ(calls.back().record, 2);
}

TEST_F(BrowseTest, StorageOnlyInStarbasesAndItsKeyActsAsABrowseKey) {
  press({character('S'), down, character('s'), down, 83, right, character('s'), left,
         character('S'), esc});
  browse();
  const std::vector<std::pair<int, int>> expected = {
      {ships, 1},     {ships, 1},        // S in Ships: only a new pass
      {planets, 1},   {planets, 1},      // s in Planets: the same
      {starbases, 1}, {starbases, 1},    // Starbases; extended 83 (Delete) is no S
      {starbases, 2},                    // Right
      {starbases, 2}, {storageCall, 2},  // the storage over the base
      {starbases, 1},                    // Left ended it and acted
      {starbases, 1}, {storageCall, 1},  // S; then Esc from the storage page ends the loop
  };
  EXPECT_EQ(shown(), expected);
  EXPECT_TRUE(fixture.keys.keys.empty());
}

TEST_F(BrowseTest, HighlightAndSharedFieldsAfterTheFrame) {
  press({down, esc});
  browse();
  const TextScreen& screen = fixture.screen;
  EXPECT_EQ(attributesOf(screen, 2, 6, 20), std::string(20, attributeOf(15, 4)));
  EXPECT_EQ(cellAt(screen, 1, 6).attribute, attributeOf(2, 0));
  EXPECT_EQ(cellAt(screen, 22, 6).attribute, attributeOf(2, 0));
  EXPECT_EQ(attributesOf(screen, 2, 5, 20), std::string(20, attributeOf(2, 0)));
  EXPECT_EQ(screenText(screen, 1, 6, 13), "    0 Planets");  // the bar keeps the text
  EXPECT_EQ(screenText(screen, 23, 7, 12), "[Pos1] [\x1b] [");
  EXPECT_EQ(attributesOf(screen, 23, 7, 12), std::string(12, attributeOf(15, 0)));
}

// A page opened over Starbases (in the storage page's place) that keeps the
// digits typed, is done with Enter, has no use for Esc and passes the rest.
std::string typed;

void promptPage(const PageDrawing& drawing) {
  calls.push_back({promptCall, static_cast<int>(typed.size()), -1, 0, true});
  putText(drawing.view.screen, typed, 2, 25, 15, 2);
}

KeyAnswer promptAnswer(const ViewContext&, BrowseState&, BrowsePages&, Key key) {
  if (!key.extended && key.code >= '0' && key.code <= '9') {
    typed += static_cast<char>(key.code);
    return KeyAnswer::handled;
  }
  if (key == Key{false, 13}) return KeyAnswer::close;
  return KeyAnswer::passed;
}

TEST_F(BrowseTest, AnOpenPageAnswersFirstAndTheLoopActsOnlyOnWhatItPasses) {
  typed.clear();
  BrowsePages pages = standInPages;
  pages.storage = Page{.draw = promptPage, .answer = promptAnswer};
  press({down, down, character('s'), character('4'), right, character('2'), character('\r'), right,
         character('7'), esc});
  drawSummaryFrame(fixture.context());
  runBrowseLoop(fixture.context(), fixture.keyboard, {}, pages);
  const std::vector<std::pair<int, int>> expected = {
      {ships, 1},     {planets, 1},    {starbases, 1},  // to Starbases
      {starbases, 1}, {promptCall, 0},                  // the page opens over the base
      {starbases, 1}, {promptCall, 1},                  // 4: handled, the base stays
      {starbases, 2}, {promptCall, 1},  // Right: passed, the loop moves on, the page stays open
      {starbases, 2}, {promptCall, 2},  // 2
      {starbases, 2},                   // Enter: closed, the key used up
      {starbases, 2},                   // Right: record 2 is the last
      {starbases, 2},                   // 7 with no page open: nothing
  };
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(typed, "42");
  EXPECT_TRUE(fixture.keys.keys.empty());
}

// A page on the whole terminal: the loop draws it at the display's size, presents
// it instead of the page model, and draws it again after a resize.
GridSize displayed{100, 40};
std::vector<GridSize> presented;
std::vector<GridSize> drawnAt;

void wholePage(const PageDrawing& drawing) {
  drawnAt.push_back(drawing.state.terminalSize);
  CellGrid& grid = *drawing.wholeTerminal;
  gridCell(grid, grid.size.width, grid.size.height).character = '*';
}

TEST_F(BrowseTest, APageOnTheWholeTerminalIsDrawnAtItsSizeAndAgainAfterAResize) {
  drawnAt.clear();
  presented.clear();
  displayed = GridSize{100, 40};
  BrowsePages pages = standInPages;
  pages.storage = Page{.wholeTerminal = true, .draw = wholePage, .answer = closeAndPass};
  Display display;
  display.size = [] { return displayed; };
  display.present = [](const CellFrame& frame) {
    presented.push_back(frame.size);
    const std::size_t last =
        static_cast<std::size_t>(frame.size.width) * static_cast<std::size_t>(frame.size.height) -
        1;
    if (frame.size != GridSize{}) {
      EXPECT_EQ(frame.cells[last].character, '*');
    }
  };
  press({down, down, character('S'), scan::terminalResized, right, esc});
  // The terminal has its new size by the time the loop reads word of it.
  Keyboard keyboard = fixture.keyboard;
  keyboard.waitForKey = [inner = fixture.keyboard.waitForKey]() {
    const std::uint8_t key = inner();
    if (key == scan::terminalResized) displayed = GridSize{90, 30};
    return key;
  };
  drawSummaryFrame(fixture.context());
  runBrowseLoop(fixture.context(), keyboard, display, pages);
  EXPECT_EQ(drawnAt, (std::vector<GridSize>{{100, 40}, {90, 30}}));
  const std::vector<GridSize> expected = {{}, {}, {}, {100, 40}, {90, 30}, {}};
  EXPECT_EQ(presented, expected);  // once per key read; the frame again after Right
  EXPECT_EQ(shown().back(), (std::pair<int, int>{starbases, 2}));  // Right closed it and acted
}

}  // namespace
}  // namespace quellmar
