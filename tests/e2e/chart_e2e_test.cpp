// The star chart in the real binary in tmux on the demo game: opened from Ships,
// moved, zoomed, Enter onto a planet, the frame back on the same record; the whole
// width of a larger terminal; a resize while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/exit_harness.hpp"
#include "rules/text.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

constexpr int statusColours = 15 + 16 * 2;  // white on green

struct ChartBrowse : ::testing::Test {
  ScratchDirectory game{writeDemoDirectory("quellmar-chart-e2e")};
  TerminalSession session;

  void start(int columns = 80, int rows = 25) {
    SessionOptions options = wrappedRun(game.path, "turn1.rst");
    options.columns = columns;
    options.rows = rows;
    ASSERT_TRUE(startSession(session, options));
    ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
    waitUntilSettled(session);
  }
  // Waits until the bottom row begins with the text.
  CapturedScreen waitForStatus(const std::string& text, int row) {
    const auto shown = [&](const CapturedScreen& screen) {
      return cellsText(screen, 1, row, static_cast<int>(text.size()));
    };
    CapturedScreen screen = waitForScreen(
        session, [&](const CapturedScreen& current) { return shown(current) == text; });
    EXPECT_EQ(shown(screen), text) << captureText(session);
    return screen;
  }
  // How often the glyph stands on the screen.
  int countOf(const std::string& glyph) {
    const std::string text = captureText(session);
    int count = 0;
    for (auto at = text.find(glyph); at != std::string::npos; at = text.find(glyph, at + 1)) {
      ++count;
    }
    return count;
  }
  std::string recordName() { return cellsText(captureScreen(session), 35, 7, 20); }
};

std::string demoPlanetName(std::uint16_t planet) {
  const builder::DemoGame demo = builder::makeDemoGame();
  return trimName(fieldText(demo.reference->planetNames[planet - 1])).str();
}

TEST_F(ChartBrowse, FromShipsMoveZoomEnterOnAPlanetAndBackToTheSameRecord) {
  start();
  sendKeys(session, {"C"});
  CapturedScreen screen =
      waitForStatus("(1467,1234)  from Brass Lantern: 0 LY  Brass Lantern (ID 12)", 25);
  ASSERT_EQ(cellsText(screen, 1, 25, 11), "(1467,1234)") << captureText(session);
  EXPECT_EQ(cellsText(screen, 40, 12, 1), "▲");  // the ship under the cursor, mid-map
  EXPECT_EQ(attributeAt(screen, 80, 25), statusColours);
  sendKeys(session, {"Right"});
  screen = waitForStatus("(1471,1234)  from Brass Lantern: 4 LY, 1 turn at warp 7", 25);
  EXPECT_EQ(cellsText(screen, 39, 12, 1), "▲") << captureText(session);
  sendKeys(session, {"PageUp"});  // 2 light years a column: the ship two columns left
  screen = waitForScreen(session,
                         [](const CapturedScreen& s) { return cellsText(s, 38, 12, 1) == "▲"; });
  EXPECT_EQ(cellsText(screen, 38, 12, 1), "▲") << captureText(session);
  // Back to 4 light years, then 20 columns east and 8 rows south: planet 41.
  std::vector<std::string> keys{"PageDown", "Home"};
  for (int k = 0; k < 20; ++k) keys.push_back("Right");
  for (int k = 0; k < 8; ++k) keys.push_back("Down");
  sendKeys(session, keys);
  const std::string planet = demoPlanetName(41);
  waitForStatus("(1547,1170)  from Brass Lantern: 102 LY, 3 turns at warp 7  " + planet + " (41)",
                25);
  sendKeys(session, {"Enter"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  waitUntilSettled(session);
  EXPECT_EQ(recordName().substr(0, planet.size()), planet);
  EXPECT_EQ(attributeAt(captureScreen(session), 2, 6), 15 + 16 * 4);  // Planets selected
  // Opened again on that planet and closed with Esc: the same record.
  sendKeys(session, {"c"});
  waitForStatus("(1548,1172)  from " + planet + ": 0 LY  " + planet + " (41)", 25);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  waitUntilSettled(session);
  EXPECT_EQ(recordName().substr(0, planet.size()), planet);
  EXPECT_NE(captureText(session).find("ID:            41"), std::string::npos);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(ChartBrowse, RingsThreatsTabAndJumpsThenEscBackToTheSameFrame) {
  start();
  const std::string frame = captureText(session);
  sendKeys(session, {"C", "PageDown"});  // 8 light years a column
  waitForStatus("(1467,1234)  from Brass Lantern: 0 LY  Brass Lantern (ID 12)", 25);
  EXPECT_EQ(countOf("░"), 0);
  EXPECT_EQ(countOf("∙"), 0);
  sendKeys(session, {"R"});  // 49, 98 and 147 light years round the ship
  ASSERT_TRUE(waitForText(session, "░")) << captureText(session);
  waitUntilSettled(session);
  EXPECT_GT(countOf("░"), 50) << captureText(session);
  sendKeys(session, {"T"});
  ASSERT_TRUE(waitForText(session, "∙")) << captureText(session);
  sendKeys(session, {"Tab"});  // the first Tab goes to the cell's second object
  waitForStatus("(1467,1234)  from Brass Lantern: 0 LY  [2/2] Lark of Osse (ID 120)", 25);
  sendKeys(session, {"M"});  // measured from it now, at its warp 3
  waitForStatus("(1467,1234)  from Lark of Osse: 0 LY  [2/2] Lark of Osse (ID 120)", 25);
  sendKeys(session, {"]"});  // the next own ship by ID
  waitForStatus("(1500,1200)  from Lark of Osse: 47 LY, 6 turns at warp 3  [2/2] Wayward E", 25);
  sendKeys(session, {"}"});  // the first target by ID
  waitForStatus("(1666,1209)  from Lark of Osse: 201 LY, 23 turns at warp 3  [1/1] Tribuna", 25);
  EXPECT_NE(cellsText(captureScreen(session), 1, 24, 10), "in reach: ");
  sendKeys(session, {"m"});  // from the target: its rings, and the own planets they reach
  waitForStatus("(1666,1209)  from Tribunal Verdict: 0 LY  [1/1] Tribunal Verdict (ID 201", 25);
  waitForStatus("in reach: ", 24);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  EXPECT_EQ(waitUntilSettled(session), frame);
  // Opened again: at the zoom step it was closed at, the rings hidden.
  sendKeys(session, {"C"});
  const CapturedScreen again = waitForStatus("(1467,1234)", 25);
  EXPECT_EQ(cellsText(again, 77, 25, 4), "8 LY") << captureText(session);
  EXPECT_EQ(countOf("░"), 0);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(ChartBrowse, ALargerTerminalIsUsedToItsLastColumnAndRow) {
  start(132, 43);
  sendKeys(session, {"C"});
  const CapturedScreen screen = waitForStatus("(1467,1234)", 43);
  ASSERT_EQ(cellsText(screen, 1, 43, 11), "(1467,1234)") << captureText(session);
  EXPECT_EQ(attributeAt(screen, 132, 43), statusColours);
  EXPECT_EQ(cellsText(screen, 66, 21, 1), "▲");  // the middle of 132 x 42 map cells
  int beyondTheFrame = 0;                        // map glyphs right of column 80 and below row 25
  for (int row = 1; row <= 42; ++row) {
    for (int column = 1; column <= 132; ++column) {
      if ((column > 80 || row > 25) && cellsText(screen, column, row, 1) != " ") ++beyondTheFrame;
    }
  }
  EXPECT_GT(beyondTheFrame, 100) << captureText(session);
  // Closed: the frame in the top-left corner, nothing of the chart left beside it.
  sendKeys(session, {"q"});
  const CapturedScreen frame = waitForScreen(
      session, [](const CapturedScreen& s) { return cellsText(s, 2, 25, 10) == "[Esc] Exit"; });
  for (int row = 1; row <= 43; ++row) {
    const std::string right = cellsText(frame, 81, row, 52);
    EXPECT_EQ(right, std::string(52, ' ')) << "row " << row;
  }
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(ChartBrowse, AResizeWhileOpenDrawsItAgainAtTheNewSize) {
  start();
  sendKeys(session, {"C"});
  waitForStatus("(1467,1234)", 25);
  // Waited for whole: the status row may show before the map rows are all drawn.
  const auto drawnAt = [&](int columns, int rows) {
    return waitForScreen(session, [&](const CapturedScreen& current) {
      return cellsText(current, 1, rows, 11) == "(1467,1234)" &&
             cellsText(current, (columns + 1) / 2, rows / 2, 1) == "▲";
    });
  };
  resizeSession(session, 120, 40);
  CapturedScreen screen = drawnAt(120, 40);
  EXPECT_EQ(attributeAt(screen, 120, 40), statusColours) << captureText(session);
  EXPECT_EQ(cellsText(screen, 60, 20, 1), "▲") << captureText(session);
  resizeSession(session, 70, 20);
  ASSERT_TRUE(waitForText(session, "needs a terminal of 80 x 25")) << captureText(session);
  resizeSession(session, 80, 25);
  screen = drawnAt(80, 25);
  EXPECT_EQ(cellsText(screen, 1, 25, 11), "(1467,1234)") << captureText(session);
  EXPECT_EQ(cellsText(screen, 40, 12, 1), "▲") << captureText(session);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

// Left moves the whole map a column right, which the terminal is told as inserted
// characters on each row: what it then shows is, cell for cell and colour for
// colour, what a full repaint (a resize there and back) draws; with the rings on,
// and three keys that may reach the program as one move of three columns.
TEST_F(ChartBrowse, LeftKeysShowWhatAFullRepaintShows) {
  start(132, 43);
  sendKeys(session, {"C"});
  waitForStatus("(1467,1234)", 43);
  sendKeys(session, {"R", "Left", "Left", "Left"});
  waitForScreen(session, [](const CapturedScreen& screen) {
    return cellsText(screen, 1, 43, 11) == "(1455,1234)";
  });
  waitUntilSettled(session);
  const CapturedScreen moved = captureScreen(session);
  // The zoom's text ends the status row: drawn at each width in turn.
  resizeSession(session, 133, 43);
  waitForScreen(session,
                [](const CapturedScreen& s) { return cellsText(s, 130, 43, 4) == "4 LY"; });
  resizeSession(session, 132, 43);
  waitForScreen(session,
                [](const CapturedScreen& s) { return cellsText(s, 129, 43, 4) == "4 LY"; });
  waitUntilSettled(session);
  const CapturedScreen repainted = captureScreen(session);
  ASSERT_EQ(repainted.rows.size(), moved.rows.size());
  int differing = 0;
  for (std::size_t row = 0; row < moved.rows.size(); ++row) {
    for (std::size_t column = 0; column < moved.rows[row].size(); ++column) {
      const CapturedCell& was = moved.rows[row][column];
      const CapturedCell& is = repainted.rows[row].at(column);
      // A blank shows its background only: an inserted one has no foreground.
      differing += was.glyph != is.glyph || was.background != is.background ||
                   (was.glyph != " " && was.foreground != is.foreground);
    }
  }
  EXPECT_EQ(differing, 0) << captureText(session);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST(ChartHistoryBrowse,
     HWithSinceDrawsTracksAndNamesALastSeenTargetAboveTheBottomRowAndEnterOpensItsHistory) {
  ScratchDirectory game{writeDemoTurns("quellmar-chart-history")};
  TerminalSession session;
  ASSERT_TRUE(startSession(session, wrappedRun(game.path, "--since turn1.rst turn5.rst")));
  ASSERT_TRUE(waitForText(session, "since turn 37")) << captureText(session);
  const auto trackCells = [&session] {
    const CapturedScreen screen = captureScreen(session);
    int count = 0;
    for (int row = 1; row <= 24; ++row)
      for (int column = 1; column <= 80; ++column)
        if (attributeAt(screen, column, row) == 9) ++count;  // light blue on black
    return count;
  };
  const auto rowStarts = [&session](int row, const std::string& text) {
    const auto starts = [&](const CapturedScreen& screen) {
      return cellsText(screen, 1, row, static_cast<int>(text.size())) == text;
    };
    CapturedScreen screen = waitForScreen(session, starts);
    EXPECT_TRUE(starts(screen)) << captureText(session);
    return screen;
  };
  sendKeys(session, {"C", "PageDown"});  // 8 light years a column
  rowStarts(25, "(1514,1219)  from Brass Lantern: 0 LY");
  waitUntilSettled(session);
  EXPECT_EQ(trackCells(), 0);
  sendKeys(session, {"H"});
  waitForScreen(session, [&](const CapturedScreen&) { return trackCells() > 0; });
  EXPECT_GT(trackCells(), 3) << captureText(session);  // ship 12's way since turn 37
  // Salt Widow, out of sight since turn 37, 5 columns east and 7 rows south.
  sendKeys(session, {"Right", "Right", "Right", "Right", "Right", "Down", "Down", "Down", "Down",
                     "Down", "Down", "Down"});
  const std::string seen = "Salt Widow (ID 227, Drusse Corsairs) seen turn 37, warp 0, course 0°";
  CapturedScreen screen = rowStarts(24, "Salt Widow (ID 227, Drusse Corsairs) seen turn 37");
  EXPECT_EQ(cellsText(screen, 1, 24, 68), seen) << captureText(session);
  // The way to it, not to the cursor's point: 120.8 light years.
  EXPECT_EQ(cellsText(screen, 1, 25, 39), "(1554,1107)  from Brass Lantern: 121 LY")
      << captureText(session);
  sendKeys(session, {"H"});  // hidden: the map's own row again
  screen = waitForScreen(session, [&](const CapturedScreen& current) {
    return cellsText(current, 1, 24, 10) != "Salt Widow";
  });
  EXPECT_EQ(trackCells(), 0) << captureText(session);
  // Shown again, Tab and Enter on it: its history, though turn 41 has no record of it.
  sendKeys(session, {"H"});
  rowStarts(24, "Salt Widow (ID 227, Drusse Corsairs) seen turn 37");
  sendKeys(session, {"Tab", "Enter"});
  ASSERT_TRUE(waitForText(session, "Target 227 Salt Widow")) << captureText(session);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST(ChartHistoryBrowse,
     HWithAHistoryAt200By60DrawsTheTargetLastSeenFourTurnsAgoAndEnterOpensItsHistory) {
  ScratchDirectory game{writeDemoHistory("quellmar-chart-kept")};
  TerminalSession session;
  SessionOptions options = wrappedRun(game.path, "--history history.db turn5.rst");
  options.columns = 200;
  options.rows = 60;
  ASSERT_TRUE(startSession(session, options));
  ASSERT_TRUE(waitForText(session, "turn 41 of 37-41")) << captureText(session);
  sendKeys(session, {"C"});
  ASSERT_TRUE(waitForText(session, "from Brass Lantern")) << captureText(session);
  // Salt Widow, last seen in turn 37: 9 columns east and 14 rows south of ship 12
  // in the middle cell of 200 x 59.
  const auto lastSeenShown = [](const CapturedScreen& screen) {
    return cellsText(screen, 109, 44, 1) == "▼" && attributeAt(screen, 109, 44) == 6;
  };
  waitUntilSettled(session);
  EXPECT_FALSE(lastSeenShown(captureScreen(session)));
  sendKeys(session, {"H"});
  EXPECT_TRUE(lastSeenShown(waitForScreen(session, lastSeenShown))) << captureText(session);
  sendKeys(session, {"H"});
  const CapturedScreen hidden =
      waitForScreen(session, [&](const CapturedScreen& screen) { return !lastSeenShown(screen); });
  EXPECT_FALSE(lastSeenShown(hidden)) << captureText(session);
  // On it, Tab and Enter: its history on the whole terminal, turn 37 with values.
  sendKeys(session, {"H"});
  waitForScreen(session, lastSeenShown);
  std::vector<std::string> toIt(9, "Right");
  toIt.insert(toIt.end(), 14, "Down");
  toIt.insert(toIt.end(), {"Tab", "Enter"});
  sendKeys(session, toIt);
  ASSERT_TRUE(waitForText(session, "Target 227 Salt Widow")) << captureText(session);
  EXPECT_NE(captureText(session).find("   37"), std::string::npos) << captureText(session);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

}  // namespace
}  // namespace quellmar
