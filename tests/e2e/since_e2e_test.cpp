// quellmar --since on the demo's two turns in a real terminal: the player line says
// since which turn, a changed value is yellow on black, D opens the report page on
// the whole terminal and Esc brings the frame back, < and > step between the two
// turns; q ends with exit code 0.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

TEST(SinceBrowse, MarksThePlayerLineAndTheReportPage) {
  ScratchDirectory game{writeDemoTurns("quellmar-since")};
  TerminalSession session;
  SessionOptions options;
  options.directory = game.path;
  options.columns = 90;
  options.rows = 30;
  options.command = shellQuoted(QUELLMAR_BINARY) + " --since turn1.rst turn2.rst";
  ASSERT_TRUE(startSession(session, options));
  ASSERT_TRUE(waitForText(session, "since turn 37")) << captureText(session);
  // Ship 12 moved: its location text is marked, the label keeps the page's green.
  ASSERT_TRUE(waitForText(session, "Location:    (1472,1237)")) << captureText(session);
  CapturedScreen screen = captureScreen(session);
  const int location = rowOf(screen, "Location:");
  ASSERT_GT(location, 0);
  EXPECT_EQ(attributeAt(screen, 16, location), 14);  // yellow on black
  EXPECT_EQ(attributeAt(screen, 3, location), 2);    // green on black
  const int speed = rowOf(screen, "Speed:");
  EXPECT_EQ(attributeAt(screen, 19, speed), 2);  // the warp did not change

  sendKeys(session, {"D"});
  ASSERT_TRUE(waitForText(session, "Changes since turn 37")) << captureText(session);
  screen = captureScreen(session);
  EXPECT_NE(rowText(screen, 2).find("Needs a look"), std::string::npos);
  EXPECT_NE(rowText(screen, 30).find("[Esc] back"), std::string::npos);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "since turn 37")) << captureText(session);

  // < shows the older turn, unmarked; > the newer one again.
  sendKeys(session, {"<"});
  ASSERT_TRUE(waitForText(session, "turn 37 of 37-38")) << captureText(session);
  EXPECT_EQ(captureText(session).find("since turn"), std::string::npos);
  sendKeys(session, {">"});
  ASSERT_TRUE(waitForText(session, "turn 38 of 37-38  ")) << captureText(session);
  sendKeys(session, {"q"});
  EXPECT_EQ(waitForExit(session), 0);
}

}  // namespace
}  // namespace quellmar
