// The score race in the real binary in tmux on the demo game: its two turns of
// --since as lines in a UTF-8 locale, Right and G; one turn as bars under LANG=C,
// where nothing but ASCII reaches the terminal.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

// The demo game as its writer makes it: turn1.rst to turn5.rst.
std::string writeDemoTurns() {
  const std::string directory = makeScratchDirectory("quellmar-race-e2e");
  EXPECT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(directory)), 0);
  return directory;
}

struct ScoreRaceRun : ::testing::Test {
  ScratchDirectory game{writeDemoTurns()};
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

TEST_F(ScoreRaceRun, TheTurnsOfSinceAsLinesThenThePlanetsAndBack) {
  start("--since turn1.rst turn2.rst", "C.UTF-8", 100, 30);
  sendKeys(session, {"G"});
  ASSERT_TRUE(waitForText(session, "Score race: score by turn, turns 37 to 38"))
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

TEST_F(ScoreRaceRun, UnderLangCOneTurnIsBarsInPlainAscii) {
  start("turn1.rst", "C", 80, 25);
  sendKeys(session, {"g"});
  ASSERT_TRUE(waitForText(session, "Score race: score in turn 37")) << captureText(session);
  const std::string race = captureText(session);
  EXPECT_NE(race.find("##"), std::string::npos) << race;  // bars
  for (const char byte : race) ASSERT_EQ(static_cast<unsigned char>(byte) & 0x80, 0) << race;
  sendKeys(session, {"q"});
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

}  // namespace
}  // namespace quellmar
