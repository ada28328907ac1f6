// GNU screen keeps the page on the screen after a program leaves it unless its
// user has turned the alternate screen on, though its terminfo entry has one.
// Inside it the terminal is cleared after browsing and the banner lines written
// again, so the player does not stay in front of the frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "support/terminal_session.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

constexpr const char* title = "- Quellmar 1.0 -";

struct GameDirectory {
  std::string path = makeScratchDirectory("quellmar-gnu-screen");
  ~GameDirectory() { runShellCommand("rm -rf " + shellQuoted(path)); }
};

// Earlier output, the program, its exit code; the shell then stays.
std::string browsingCommand() {
  return "printf 'earlier line\\n'; " + shellQuoted(QUELLMAR_BINARY) +
         " turn1.rst; echo \"[exit $?]\"; exec sleep 600";
}

void expectClearedWithTheBanner(const TerminalSession& session) {
  ASSERT_TRUE(waitForText(session, title)) << captureText(session);
  waitUntilSettled(session);
  sendKeys(session, {"Escape"});
  ASSERT_TRUE(waitForText(session, "[exit 0]")) << captureText(session);
  const std::string text = captureText(session);
  EXPECT_NE(text.find("Quellmar 1.02\n\n[exit 0]"), std::string::npos) << text;
  EXPECT_EQ(text.find(title), std::string::npos) << text;
  EXPECT_EQ(text.find("[Esc] Exit"), std::string::npos) << text;
  EXPECT_EQ(text.find("earlier line"), std::string::npos) << text;
}

struct GnuScreen : ::testing::Test {
  GameDirectory game;
  TerminalSession session;
  void SetUp() override {
    ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(game.path)), 0);
  }
};

// What GNU screen tells its programs: its session in STY, a screen terminal type.
TEST_F(GnuScreen, ItsSessionVariableMeansNoAlternateScreen) {
  SessionOptions options;
  options.directory = game.path;
  options.environment = {"LANG=C.UTF-8", "TERM=screen", "STY=4242.quellmar-test"};
  options.command = "unset TMUX; " + browsingCommand();
  ASSERT_TRUE(startSession(session, options));
  expectClearedWithTheBanner(session);
}

TEST_F(GnuScreen, TheRealOneWithItsDefaults) {
  if (runShellCommand("command -v screen >/dev/null") != 0) GTEST_SKIP() << "no GNU screen here";
  // Its server outlives the terminal it was started in: it is told to quit.
  struct Quit {
    std::string name = "quellmar-test-" + std::to_string(::getpid());
    ~Quit() { runShellCommand("screen -S " + name + " -X quit >/dev/null 2>&1"); }
  } screenSession;
  SessionOptions options;
  options.directory = game.path;
  options.environment = {"LANG=C.UTF-8", "TERM=xterm-256color"};
  options.command = "unset TMUX; exec screen -c /dev/null -S " + screenSession.name + " sh -c " +
                    shellQuoted(browsingCommand());
  ASSERT_TRUE(startSession(session, options));
  expectClearedWithTheBanner(session);
}

}  // namespace
}  // namespace quellmar
