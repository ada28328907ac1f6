// A turn reviewed as a new player reviews it, in a real terminal on the demo's
// turns 39 and 40: the report page's to-do list with its costly orders first, to
// a record and back to the same line, then the Planets list by happiness and the
// Targets list with its reach mark and nearest own planet.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

// The screen column (from 1) where `text` begins on `row`; 0 when it is not there.
int columnOf(const CapturedScreen& screen, int row, const std::string& text) {
  const std::size_t at = rowText(screen, row).find(text);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

constexpr int onRed = 16 * 4;

TEST(TurnReview, TheReportFirstThenThePlanetsAndTargetsLists) {
  ScratchDirectory game{writeDemoTurns("quellmar-review")};
  TerminalSession session;
  SessionOptions options;
  options.directory = game.path;
  options.command = shellQuoted(QUELLMAR_BINARY) + " --since turn3.rst turn4.rst";
  ASSERT_TRUE(startSession(session, options));
  ASSERT_TRUE(waitForText(session, "since turn 39")) << captureText(session);

  sendKeys(session, {"D"});
  const std::string parked =
      "ship 12 Brass Lantern: will not move: at warp 0, its destination "
      "30 LY away";
  ASSERT_TRUE(waitForText(session, parked)) << captureText(session);
  CapturedScreen screen = captureScreen(session);
  EXPECT_EQ(rowOf(screen, "your score 544 -> 554 (+10), rank 7 -> 7"), 3) << captureText(session);
  EXPECT_EQ(rowOf(screen, parked), 4);
  EXPECT_EQ(rowOf(screen, "ship 31 Wayward Ember: tows ship 148, not in this turn"), 5);
  EXPECT_GT(rowOf(screen, "planet 64 Dofen: colonists very angry (44)"), 5);

  // On the cursor bar the loss stays readable; Enter shows the ship, D comes back to it.
  sendKeys(session, {"Down", "Down"});
  screen = waitForScreen(
      session, [](const CapturedScreen& shown) { return attributeAt(shown, 1, 4) / 16 == 4; });
  const int will = columnOf(screen, 4, "will not move");
  ASSERT_GT(will, 0);
  EXPECT_EQ(attributeAt(screen, will, 4), 14 + onRed) << captureText(session);
  sendKeys(session, {"Enter"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  waitUntilSettled(session);
  EXPECT_EQ(cellsText(captureScreen(session), 35, 7, 13), "Brass Lantern");
  sendKeys(session, {"D"});
  ASSERT_TRUE(waitForText(session, "Turn report")) << captureText(session);
  waitUntilSettled(session);
  EXPECT_EQ(attributeAt(captureScreen(session), 1, 4) / 16, 4) << captureText(session);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);

  // Planets: Dofen's colonists very angry, in light red; the filter finds the word.
  sendKeys(session, {"Home", "Down", "L"});
  ASSERT_TRUE(waitForText(session, " Planets: 8 of 8")) << captureText(session);
  screen = captureScreen(session);
  const int dofen = rowOf(screen, " 64 Dofen");
  ASSERT_GT(dofen, 0) << captureText(session);
  const int angry = columnOf(screen, dofen, "very angry");
  ASSERT_GT(angry, 0) << captureText(session);
  EXPECT_EQ(attributeAt(screen, angry, dofen) % 16, 12);
  EXPECT_GT(columnOf(screen, 1, "Happy"), 0);
  sendKeys(session, {"/", "a", "n", "g", "r", "y", "Enter"});
  ASSERT_TRUE(waitForText(session, " Planets: 1 of 8")) << captureText(session);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);

  // Targets, scrolled right: Tribunal Verdict reaches Gomiur, 80 LY away at warp 9.
  sendKeys(session, {"Down", "Down", "L"});
  ASSERT_TRUE(waitForText(session, " Targets: 6 of 6")) << captureText(session);
  sendKeys(session, {"Right", "Right", "Right", "Right"});
  ASSERT_TRUE(waitForText(session, "Nearest own planet")) << captureText(session);
  screen = captureScreen(session);
  const int verdict = rowOf(screen, "201 Tribunal Verdict");
  ASSERT_GT(verdict, 0) << captureText(session);
  EXPECT_GT(columnOf(screen, verdict, "Gomiur, 80 LY"), 0) << captureText(session);
  const int reach = columnOf(screen, verdict, " yes ");
  ASSERT_GT(reach, 0) << captureText(session);
  EXPECT_EQ(attributeAt(screen, reach + 1, verdict) % 16, 12);  // the mark in light red
  EXPECT_EQ(columnOf(screen, rowOf(screen, "214 Black Tithe"), " yes "), 0);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"q"});
  EXPECT_EQ(waitForExit(session), 0);
}

}  // namespace
}  // namespace quellmar
