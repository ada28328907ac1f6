// The score race in the real binary in tmux on the demo game's history.db of five
// turns: lines in a UTF-8 locale at 200 x 60, Right and G; at 80 x 25 under
// LANG=C, where nothing but ASCII reaches the terminal.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

struct ScoreRaceRun : ::testing::Test {
  ScratchDirectory game{writeDemoHistory("quellmar-race-e2e")};
  TerminalSession session;

  void start(const std::string& arguments, const char* locale, int columns, int rows) {
    SessionOptions options = wrappedRun(game.path, arguments);
    options.environment = {std::string("LANG=") + locale, "TERM=tmux-256color"};
    options.columns = columns;
    options.rows = rows;
    ASSERT_TRUE(startSession(session, options));
    ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  }
};

TEST_F(ScoreRaceRun, TheKeptTurnsAsLinesThenThePlanetsAndBack) {
  start("--history history.db turn5.rst", "C.UTF-8", 200, 60);
  sendKeys(session, {"G"});
  ASSERT_TRUE(waitForText(session, "Score race: score by turn, turns 37 to 41"))
      << captureText(session);
  const std::string race = captureText(session);
  EXPECT_NE(race.find("·"), std::string::npos) << race;  // the lines between the turns
  EXPECT_NE(race.find("Halvek Clans"), std::string::npos) << race;
  sendKeys(session, {"Right"});
  ASSERT_TRUE(waitForText(session, "Score race: planets by turn")) << captureText(session);
  sendKeys(session, {"G"});
  ASSERT_TRUE(waitForText(session, "Quellmar 1.0")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(ScoreRaceRun, UnderLangCOnlyAsciiReachesTheTerminal) {
  start("--history history.db turn5.rst", "C", 80, 25);
  sendKeys(session, {"g"});
  ASSERT_TRUE(waitForText(session, "Score race: score by turn, turns 37 to 41"))
      << captureText(session);
  const std::string race = captureText(session);
  EXPECT_NE(race.find("...."), std::string::npos) << race;  // the lines between the turns
  for (const char byte : race) ASSERT_EQ(static_cast<unsigned char>(byte) & 0x80, 0) << race;
  sendKeys(session, {"q"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

}  // namespace
}  // namespace quellmar
