// The report page in the browse loop on the demo's two turns, with scripted keys
// and a display that keeps every frame presented: its two parts, the wording of
// the changes, the cursor keys, Enter to a record, and closing back to the frame.
#include "shell/report_page.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/turn_report.hpp"
#include "screen/colours.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/recorded_frames.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

constexpr auto character = testing::typed;

struct Shown : testing::RecordedFrame {
  bool isReport() const { return row(1).find("Turn report") != std::string::npos; }
  // The row that begins with `text` after the first column, 0 when none does.
  int rowOf(std::string_view text) const {
    for (int r = 2; r < size.height; ++r)
      if (const std::string line = row(r); line.size() > 1 && line.substr(1).starts_with(text))
        return r;
    return 0;
  }
  // The row on red: the cursor's line.
  int cursorRow() const {
    for (int r = 2; r < size.height; ++r)
      if (at(1, r).attribute >> 4 == colour::red) return r;
    return 0;
  }
};

constexpr int esc = character('\x1b'), enter = character('\r');

struct ReportBrowse : ::testing::Test {
  builder::DemoGame demo = builder::makeDemoGame();
  std::unique_ptr<ResultData> next = builder::makeNextDemoTurn(*demo.result);
  TurnChanges changes = matchTurns(*demo.result, *next);
  bool since = true;
  StartupSettings settings;
  TextScreen screen = browseScreen();
  testing::ScriptedKeyboard keys;
  Keyboard keyboard = keys.keyboard();
  GridSize size{100, 40};
  std::vector<Shown> frames;

  ViewContext context() {
    return ViewContext{*next, *demo.reference, settings, screen, since ? &changes : nullptr};
  }

  void press(std::initializer_list<int> codes) { testing::pressKeys(keys, codes); }

  void browse() {
    const Display display = testing::recordingDisplay(frames, size);
    drawSummaryFrame(context());
    runBrowseLoop(context(), keyboard, display);
    EXPECT_TRUE(keys.keys.empty());
  }
};

TEST_F(ReportBrowse, NeedsALookThenTheChangesWordedAsTheComparisonWordsThem) {
  press({character('D'), esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 3u);
  const Shown& report = frames[1];
  ASSERT_TRUE(report.isReport());
  EXPECT_EQ(report.size.width, 100);
  EXPECT_EQ(report.row(2), " Needs a look");
  EXPECT_GT(report.rowOf("  ship 44 Hollow Crown: damage 30 %"), 2);
  // With an older turn, the player's score and what was lost come first, the
  // rivals' scores last.
  EXPECT_EQ(report.row(3), "   your score 524 -> 534 (+10), rank 7 -> 7");
  EXPECT_EQ(report.row(4), "   planet 58 Belrin: lost since the older turn");
  const int rival = report.rowOf("  race 3 Orrin Tribunal: score 704 -> 824 (+120)");
  EXPECT_GT(rival, report.rowOf("  target 240 Unit Seven-Nine: reaches planet"));
  EXPECT_EQ(report.row(rival + 1), "");
  // A rival's rise is the player's loss.
  EXPECT_EQ(report.at(41, rival).attribute, attributeOf(colour::lightRed, colour::black));
  EXPECT_GT(report.rowOf("  planet 64 Dofen: colonists very angry (44)"), 2);
  EXPECT_GT(report.rowOf("  target 240 Unit Seven-Nine: reaches planet 88 Maris IV, 59 LY"), 2);
  const int title = report.rowOf("Changes since turn 37");
  ASSERT_GT(title, 2);
  EXPECT_EQ(report.row(title + 1), " Ships");
  EXPECT_EQ(report.row(title + 2), "   new 90 \"Copper Tern\" (Dunmere Class Scout)");
  const int damage = report.rowOf("    damage 12 -> 30");
  ASSERT_GT(damage, title);
  // More damage of an own ship is a loss: the new value in light red.
  EXPECT_EQ(report.at(19, damage).attribute, attributeOf(colour::lightRed, colour::black));
  EXPECT_EQ(report.at(13, damage).attribute, attributeOf(colour::green, colour::black));
  // The cursor starts on the first line; the frame comes back as it was.
  EXPECT_EQ(report.cursorRow(), 2);
  EXPECT_FALSE(frames[2].isReport());
  EXPECT_TRUE(frames[2].cells == frames[0].cells);
}

TEST_F(ReportBrowse, WithoutAnOlderTurnOneLineSaysHowToSeeTheChanges) {
  since = false;
  press({character('d'), esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1].row(2), " Needs a look");
  EXPECT_GT(frames[1].rowOf("To see what changed since an earlier turn"), 2);
  EXPECT_EQ(frames[1].rowOf("Changes since"), 0);
}

TEST_F(ReportBrowse, EachClosingKeyGoesBackToTheFrame) {
  for (char close : {'D', 'd', 'q', '\x1b'}) press({character('D'), character(close)});
  press({esc});
  browse();
  ASSERT_EQ(frames.size(), 9u);
  for (std::size_t k = 1; k < 9; k += 2) {
    EXPECT_TRUE(frames[k].isReport()) << k;
    EXPECT_TRUE(frames[k + 1].cells == frames[0].cells) << k;
  }
}

TEST_F(ReportBrowse, CursorKeysMoveTheLineEnterActsOn) {
  press({character('D'), scan::down, scan::down, scan::up, scan::end, scan::home, scan::pageDown,
         esc, esc});
  browse();
  ASSERT_EQ(frames.size(), 9u);
  const int rows[] = {2, 3, 4, 3};
  for (std::size_t k = 0; k < std::size(rows); ++k)
    EXPECT_EQ(frames[k + 1].cursorRow(), rows[k]) << k;
  // End: the last line, at the bottom of the shown lines; Home back to the top.
  EXPECT_EQ(frames[5].cursorRow(), 39);
  EXPECT_EQ(frames[5].row(39), "     planets 8 -> 9 (+1)");
  EXPECT_EQ(frames[6].cursorRow(), 2);
  EXPECT_EQ(frames[7].cursorRow(), 22);
}

// The index of the report's first line that is `text`.
std::size_t lineIndex(const std::vector<ReportLine>& lines, std::string_view text) {
  std::size_t at = 0;
  while (at < lines.size() && lines[at].text != text) ++at;
  return at;
}

TEST_F(ReportBrowse, EnterOnALineNamingARecordShowsIt) {
  // The look list's line of ship 44; the frame shows it.
  const TurnDiff diff = compareTurns({*demo.result, *next, *demo.reference, settings, {}, {}});
  const std::size_t ship = lineIndex(turnReportLines(*next, *demo.reference, &diff),
                                     "  ship 44 Hollow Crown: damage 30 %");
  press({character('D')});
  for (std::size_t k = 0; k < ship; ++k) press({scan::down});
  press({enter, esc});
  browse();
  ASSERT_FALSE(frames.back().isReport());
  const Shown& frame = frames.back();
  EXPECT_NE(frame.row(7).find("[Hollow Crown        ]"), std::string::npos) << frame.row(7);
  EXPECT_NE(frame.row(13).find("ID:            44"), std::string::npos) << frame.row(13);
}

// Back from the record Enter showed, D opens the page on the line it left; the
// cursor bar keeps a loss readable there.
TEST_F(ReportBrowse, OpenedAgainAfterEnterThePageIsOnTheLineItLeft) {
  const TurnDiff diff = compareTurns({*demo.result, *next, *demo.reference, settings, {}, {}});
  const std::vector<ReportLine> lines = turnReportLines(*next, *demo.reference, &diff);
  const std::size_t damage = lineIndex(lines, "    damage 12 -> 30");
  ASSERT_LT(damage, lines.size());
  press({character('D')});
  for (std::size_t k = 0; k < damage; ++k) press({scan::down});
  press({enter, character('D'), esc, character('D'), esc, esc});
  browse();
  ASSERT_EQ(frames.size(), damage + 7);
  const Shown& left = frames[damage + 1];
  const Shown& back = frames[damage + 3];
  ASSERT_TRUE(back.isReport());
  EXPECT_TRUE(back.cells == left.cells);
  const int row = back.cursorRow();
  ASSERT_EQ(back.row(row), "     damage 12 -> 30");
  const Cell& loss = back.at(19, row);
  EXPECT_EQ(loss.attribute, attributeOf(colour::yellow, colour::red));
  // Closed with Esc, the page opens at its first line again.
  EXPECT_EQ(frames[damage + 5].cursorRow(), 2);
}

TEST_F(ReportBrowse, EnterOnAGoneRecordKeepsThePage) {
  const TurnDiff diff = compareTurns({*demo.result, *next, *demo.reference, settings, {}, {}});
  const std::vector<ReportLine> lines = turnReportLines(*next, *demo.reference, &diff);
  const std::size_t gone = lineIndex(lines, "  gone 148 \"Pilgrim Spark\" (Cobalt Class Scout)");
  ASSERT_LT(gone, lines.size());
  press({character('D')});
  for (std::size_t k = 0; k < gone; ++k) press({scan::down});
  press({enter, esc, esc});
  browse();
  ASSERT_GE(frames.size(), 4u);
  const Shown& afterEnter = frames[frames.size() - 2];
  EXPECT_TRUE(afterEnter.isReport());
  EXPECT_EQ(afterEnter.row(afterEnter.cursorRow()),
            "   gone 148 \"Pilgrim Spark\" (Cobalt Class Scout)");
}

}  // namespace
}  // namespace quellmar
