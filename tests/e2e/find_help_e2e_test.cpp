// The find prompt, the help page and the pager letters in the real binary in tmux,
// on the demo game: what the player types and sees, and how the run ends.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

// The session's program runs in the harness's wrapper on the demo game.
struct FindHelpBrowse : ::testing::Test {
  // Members are destroyed in reverse order, so the session goes before the directory its program
  // runs in.
  ScratchDirectory game{writeDemoDirectory("quellmar-find-e2e")};
  TerminalSession session;

  // A fatal failure in here keeps the test body from running, so no test types at a program that
  // has not drawn its frame.
  void SetUp() override {
    ASSERT_TRUE(startSession(session, wrappedRun(game.path, "turn1.rst")));
    ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
    waitUntilSettled(session);
  }
  // Takes a fixed 20 cells from column 35 of row 7, so a shorter name comes back padded with
  // blanks and an exact comparison has to include them.
  std::string recordName() { return cellsText(captureScreen(session), 35, 7, 20); }
  // Finds the bar by colour, not by text: the first of rows 5 to 11 whose cell in column 2 has
  // foreground 15 on background 4, 15 + 16 * 4 = 79. With no such row it gives 0, which matches no
  // menu row.
  int selectedMenuRow() {
    const CapturedScreen screen = captureScreen(session);
    for (int row = 5; row <= 11; ++row) {
      if (attributeAt(screen, 2, row) == 15 + 16 * 4) return row;
    }
    return 0;
  }
};

TEST_F(FindHelpBrowse, ANameTypedOnThePromptIsShownInTheRecordNameBox) {
  sendKeys(session, {"/"});
  ASSERT_TRUE(waitForText(session, "Find:")) << captureText(session);
  sendBytes(session, "lark");
  ASSERT_TRUE(waitForText(session, "Find: lark")) << captureText(session);
  sendKeys(session, {"Enter"});
  ASSERT_TRUE(waitForText(session, "Lark of Osse")) << captureText(session);
  // 12 characters of name and 8 blanks fill the 20 cells.
  EXPECT_EQ(recordName(), "Lark of Osse        ");
  EXPECT_TRUE(waitForText(session, "[Esc] Exit")) << "the prompt stayed:\n" << captureText(session);
  // A number finds by ID: ship 57 from the Lark on.
  sendBytes(session, "/#57\r");
  ASSERT_TRUE(waitForText(session, "Silt Runner")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(FindHelpBrowse, EscOnThePromptClosesItAndTheFrameStillAnswersRight) {
  const std::string first = recordName();
  sendKeys(session, {"/"});
  ASSERT_TRUE(waitForText(session, "Find:")) << captureText(session);
  sendBytes(session, "zz");
  ASSERT_TRUE(waitForText(session, "Find: zz"));
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  waitUntilSettled(session);
  // The unfinished "zz" must not have moved the frame to another record.
  EXPECT_EQ(recordName(), first);
  EXPECT_EQ(captureText(session).find("Find:"), std::string::npos);
  sendKeys(session, {"Right"});
  ASSERT_TRUE(waitForText(session, "Wayward Ember")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(FindHelpBrowse, EscClosesTheHelpPageAndTheNextEscEnds) {
  sendKeys(session, {"?"});
  ASSERT_TRUE(waitForText(session, "this page; others close it")) << captureText(session);
  sendKeys(session, {"Escape"});
  // The predicate waits for a text to go away, which waitForText cannot do; a screen without rows
  // fails the assertion.
  ASSERT_TRUE(waitForScreen(session, [](const CapturedScreen& s) {
                return rowText(s, 13).find("Summary frame") == std::string::npos;
              }).rows.size() > 0);
  waitUntilSettled(session);
  EXPECT_EQ(captureText(session).find("this page; others close it"), std::string::npos)
      << captureText(session);
  // The first Esc closed just the page: the frame's own key line is still there.
  EXPECT_NE(captureText(session).find("[Esc] Exit"), std::string::npos);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(FindHelpBrowse, PagerLettersBrowseAndQEnds) {
  sendKeys(session, {"j"});
  ASSERT_TRUE(waitForScreen(session, [](const CapturedScreen& s) {
                return attributeAt(s, 2, 6) == 15 + 16 * 4;
              }).rows.size() > 0);
  EXPECT_EQ(selectedMenuRow(), 6);  // Planets
  // Kept as read from the screen, so that l must change it and h must bring back the same text.
  const std::string firstPlanet = recordName();
  sendKeys(session, {"l"});
  // The result is dropped on purpose: the wait only gives the screen time to change, and the
  // expectation after it reads the screen again and reports a failure.
  waitForScreen(session,
                [&](const CapturedScreen& s) { return cellsText(s, 35, 7, 20) != firstPlanet; });
  EXPECT_NE(recordName(), firstPlanet);
  sendKeys(session, {"h"});
  waitForScreen(session,
                [&](const CapturedScreen& s) { return cellsText(s, 35, 7, 20) == firstPlanet; });
  EXPECT_EQ(recordName(), firstPlanet);
  sendKeys(session, {"k"});
  waitForScreen(session,
                [](const CapturedScreen& s) { return attributeAt(s, 2, 5) == 15 + 16 * 4; });
  EXPECT_EQ(selectedMenuRow(), 5);  // Ships
  // Back on Ships the box holds a ship again: 13 characters and 7 blanks.
  EXPECT_EQ(recordName(), "Brass Lantern       ");
  sendKeys(session, {"q"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

}  // namespace
}  // namespace quellmar
