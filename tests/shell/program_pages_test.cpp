// Every page of the program over a turn without its records: the loop brings any
// record number down to 1, and the page then draws nothing, leaves the window and
// the colours as they were and starts no star chart search, whatever number it is
// given. (The Scores page always has its three pages.)
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/view_fixture.hpp"

namespace quellmar {
namespace {

struct EmptyPage {
  const char* name;
  int section;
  bool storage;  // the page over the section
};

constexpr EmptyPage emptyPages[] = {
    {"ships", section::ships, false},         {"planets", section::planets, false},
    {"starbases", section::starbases, false}, {"storage", section::starbases, true},
    {"targets", section::targets, false},     {"messages", section::messages, false},
    {"combats", section::combats, false},
};

TEST(ProgramPages, APageOfASectionWithoutRecordsDrawsNothing) {
  for (const EmptyPage& c : emptyPages) {
    for (std::uint16_t asked : std::to_array<std::uint16_t>({1, 5, 32767})) {
      testing::ViewFixture fixture;
      fixture.settings.useXyplan = true;
      fixture.keys.press({'x'});
      const ViewContext view = fixture.context();
      drawSummaryFrame(view);
      const TextScreen before = fixture.screen;
      EXPECT_EQ(lastRecordOf(view, c.section), 1) << c.name;

      BrowseState state;
      state.currentSection = c.section;
      currentRecord(state) = asked;
      const BrowsePages pages;
      const Page& page =
          c.storage ? pages.storage : pages.sections[static_cast<std::size_t>(c.section - 1)];
      page.draw(PageDrawing{view, state, pages, fixture.keyboard.keyWaiting});
      EXPECT_EQ(fixture.screen.page, before.page) << c.name << " " << asked;
      EXPECT_EQ(fixture.screen.window, before.window) << c.name << " " << asked;
      EXPECT_EQ(fixture.screen.colours, before.colours) << c.name << " " << asked;
      EXPECT_EQ(fixture.keys.looks, 0) << c.name << " " << asked;
    }
  }
}

// The storage page stays until the next key, which closes it and then acts: Right
// shows the next base, not its storage.
TEST(ProgramPages, TheStoragePageStaysUntilTheNextKeyWhichThenActs) {
  testing::ViewFixture fixture;
  fixture.result->starbaseCount = 2;
  fixture.result->starbaseRecords[0].hullStorage[0] = 3;
  const ViewContext view = fixture.context();
  drawSummaryFrame(view);
  BrowseState state;
  state.currentSection = section::starbases;
  BrowsePages pages;
  const KeyWaiting& keyWaiting = fixture.keyboard.keyWaiting;

  fixture.keys.press({'S'});
  ASSERT_TRUE(takeBrowseKey(view, state, pages, fixture.keyboard));
  drawBrowsePass(view, state, pages, keyWaiting);
  EXPECT_EQ(screenText(fixture.screen, 3, 13, 17), "Starbase storage:");
  drawBrowsePass(view, state, pages, keyWaiting);  // drawn again, still open
  EXPECT_EQ(screenText(fixture.screen, 3, 13, 17), "Starbase storage:");

  fixture.keys.pressScan(scan::right);
  ASSERT_TRUE(takeBrowseKey(view, state, pages, fixture.keyboard));
  drawBrowsePass(view, state, pages, keyWaiting);
  EXPECT_EQ(state.openPage, nullptr);
  EXPECT_EQ(currentRecord(state), 2);
  EXPECT_EQ(screenText(fixture.screen, 66, 23, 3), "[S]");
  EXPECT_TRUE(fixture.keys.keys.empty());
}

// While the terminal is too small it shows the size notice instead of the page:
// no key but Esc acts there, so no page opens unseen; Esc closes an open chart or
// ends the browsing as usual.
TEST(ProgramPages, OnlyEscActsWhileTheSizeNoticeIsShown) {
  testing::ViewFixture fixture;
  fixture.result->shipCount = 3;
  const ViewContext view = fixture.context();
  drawSummaryFrame(view);
  BrowsePages pages;
  BrowseState state;
  const auto take = [&](Key key) {
    if (key.extended) {
      fixture.keys.pressScan(key.code);
    } else {
      fixture.keys.press({key.code});
    }
    return takeBrowseKey(view, state, pages, fixture.keyboard);
  };
  for (const GridSize small : {GridSize{79, 25}, GridSize{80, 24}}) {
    state.terminalSize = small;
    for (const Key key :
         {Key{false, 'C'}, Key{false, '?'}, Key{false, '/'}, Key{false, 'L'}, Key{false, 'D'},
          Key{true, scan::right}, Key{true, scan::down}, Key{false, 'q'}}) {
      EXPECT_TRUE(take(key)) << key.code;
      EXPECT_EQ(state.openPage, nullptr) << key.code;
      EXPECT_EQ(state.currentSection, section::ships) << key.code;
      EXPECT_EQ(currentRecord(state), 1) << key.code;
    }
    EXPECT_FALSE(take(Key{false, escapeKey}));
  }
  // The chart opened at 80 x 25, then the terminal made smaller: q does nothing,
  // Esc closes the chart.
  state.terminalSize = GridSize{};
  ASSERT_TRUE(take(Key{false, 'C'}));
  ASSERT_EQ(state.openPage, &pages.chart);
  state.terminalSize = GridSize{80, 24};
  drawBrowsePass(view, state, pages, fixture.keyboard.keyWaiting);
  EXPECT_TRUE(take(Key{false, 'q'}));
  EXPECT_EQ(state.openPage, &pages.chart);
  EXPECT_TRUE(take(Key{false, escapeKey}));
  EXPECT_EQ(state.openPage, nullptr);
}

}  // namespace
}  // namespace quellmar
