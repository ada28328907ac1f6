// The lists in the real binary in tmux on the demo game: L in Ships, sorted,
// filtered, Enter onto a ship; the width of a larger terminal; a resize while open.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

struct ListBrowse : ::testing::Test {
  ScratchDirectory game{writeDemoDirectory("quellmar-list-e2e")};
  TerminalSession session;

  void start(int columns = 80, int rows = 25) {
    SessionOptions options = wrappedRun(game.path, "turn1.rst");
    options.columns = columns;
    options.rows = rows;
    ASSERT_TRUE(startSession(session, options));
    ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
    waitUntilSettled(session);
  }
  CapturedScreen waitForRow(const std::string& text, int row) {
    return waitForScreen(session, [&](const CapturedScreen& screen) {
      return cellsText(screen, 1, row, static_cast<int>(text.size())) == text;
    });
  }
};

TEST_F(ListBrowse, ShipsSortedFilteredAndEnterShowsTheShipInTheFrame) {
  start();
  sendKeys(session, {"L"});
  CapturedScreen screen = waitForRow(" Ships: 12 of 12", 25);
  ASSERT_EQ(cellsText(screen, 1, 25, 16), " Ships: 12 of 12") << captureText(session);
  EXPECT_EQ(cellsText(screen, 1, 2, 17), " 12 Brass Lantern");
  EXPECT_EQ(attributeAt(screen, 1, 2), 15 + 16 * 4);  // the bar on the frame's ship
  sendKeys(session, {">", "r"});                      // by name, reversed: Wayward Ember first
  screen = waitForRow(" 31 Wayward Ember", 2);
  EXPECT_EQ(cellsText(screen, 1, 2, 17), " 31 Wayward Ember") << captureText(session);
  sendKeys(session, {"/", "o", "s", "s", "Enter"});
  screen = waitForRow(" Ships: 1 of 12  Filter: oss", 25);
  EXPECT_EQ(cellsText(screen, 1, 2, 16), "120 Lark of Osse") << captureText(session);
  sendKeys(session, {"Enter"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  waitUntilSettled(session);
  EXPECT_EQ(cellsText(captureScreen(session), 35, 7, 12), "Lark of Osse");
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(ListBrowse, ALargerTerminalShowsMoreColumnsAndAResizeDrawsItAgain) {
  start(200, 60);
  sendKeys(session, {"L"});
  CapturedScreen screen = waitForRow(" Ships: 12 of 12", 60);
  ASSERT_EQ(cellsText(screen, 1, 60, 16), " Ships: 12 of 12") << captureText(session);
  EXPECT_NE(cellsText(screen, 1, 1, 200).find("To Y"), std::string::npos);  // the last column
  resizeSession(session, 80, 25);
  screen = waitForRow(" Ships: 12 of 12", 25);
  EXPECT_EQ(cellsText(screen, 1, 1, 80).find("To Y"), std::string::npos) << captureText(session);
  resizeSession(session, 70, 20);
  ASSERT_TRUE(waitForText(session, "needs a terminal of 80 x 25")) << captureText(session);
  resizeSession(session, 100, 30);
  waitForRow(" Ships: 12 of 12", 30);
  // Esc closes the list and does not end the program; the next one does.
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

}  // namespace
}  // namespace quellmar
