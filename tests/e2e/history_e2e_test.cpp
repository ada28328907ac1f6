// quellmar --history on the demo's five turns in history.db, in a real terminal:
// turn 5 opens beside the four kept before it, < steps back to turn 1 and > forward
// again, and H on a planet shows its history, a turn a row, until Esc.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

TEST(HistoryBrowse, StepsThroughTheKeptTurnsAndShowsAPlanetsHistory) {
  ScratchDirectory game{writeDemoHistory("quellmar-history")};
  TerminalSession session;
  SessionOptions options;
  options.directory = game.path;
  options.command = shellQuoted(QUELLMAR_BINARY) + " --history history.db turn5.rst";
  ASSERT_TRUE(startSession(session, options));
  ASSERT_TRUE(waitForText(session, "turn 41 of 37-41")) << captureText(session);
  EXPECT_NE(captureText(session).find("since turn 40"), std::string::npos);
  for (int turn = 40; turn >= 37; --turn) {
    sendKeys(session, {"<"});
    ASSERT_TRUE(waitForText(session, "turn " + std::to_string(turn) + " of 37-41"))
        << captureText(session);
  }
  EXPECT_EQ(captureText(session).find("since turn"), std::string::npos);
  sendKeys(session, {"<"});  // the first kept turn: nothing
  for (int turn = 38; turn <= 41; ++turn) {
    sendKeys(session, {">"});
    ASSERT_TRUE(waitForText(session, "turn " + std::to_string(turn) + " of 37-41"))
        << captureText(session);
  }

  // The first planet's history: a row per turn, 41 at the top, 37 at the bottom.
  sendKeys(session, {"Down", "H"});
  ASSERT_TRUE(waitForText(session, "Enter show that turn")) << captureText(session);
  const CapturedScreen page = captureScreen(session);
  EXPECT_EQ(rowText(page, 1).substr(0, 5), " Turn");
  EXPECT_EQ(rowText(page, 2).substr(0, 5), "   41");
  EXPECT_EQ(rowText(page, 6).substr(0, 5), "   37");
  EXPECT_NE(rowText(page, 25).find("Planet "), std::string::npos);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "turn 41 of 37-41")) << captureText(session);
  sendKeys(session, {"q"});
  EXPECT_EQ(waitForExit(session), 0);
}

}  // namespace
}  // namespace quellmar
