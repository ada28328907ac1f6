// Signals sent from outside whose default ends a program (quit, the user and the
// alarm signals) give the terminal back first, then end the program as the
// signal would: the earlier screen, the cursor and the line modes come back.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "support/terminal_session.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

struct GameDirectory {
  std::string path = makeScratchDirectory("quellmar-outside-signals");
  ~GameDirectory() { runShellCommand("rm -rf " + shellQuoted(path)); }
};

TEST(OutsideSignals, GiveTheTerminalBackAndEndAsTheSignalWould) {
  GameDirectory game;
  ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(game.path)), 0);
  for (int signalNumber : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
    TerminalSession session;
    SessionOptions options;
    options.directory = game.path;
    // No core file in the game's directory from the quit signal.
    options.command =
        "ulimit -c 0; printf 'earlier line\\n'; "
        "sh -c 'echo $$ >quellmar.pid; exec \"$0\" turn1.rst' " +
        shellQuoted(QUELLMAR_BINARY) +
        "; echo \"[exit $?]\"; stty -a | tr ' ;' '\\n\\n' | "
        "grep -x -e icanon -e echo | sort | tr '\\n' ' '; echo; exec sleep 600";
    ASSERT_TRUE(startSession(session, options));
    ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
    runShellCommand("kill -" + std::to_string(signalNumber) + " $(cat " +
                    shellQuoted(game.path + "/quellmar.pid") + ")");
    const std::string ended = "[exit " + std::to_string(128 + signalNumber) + "]";
    EXPECT_TRUE(waitForText(session, ended)) << signalNumber << "\n" << captureText(session);
    EXPECT_TRUE(waitForText(session, "echo icanon")) << signalNumber;
    EXPECT_EQ(paneValue(session, "#{alternate_on}"), "0") << signalNumber;
    EXPECT_EQ(paneValue(session, "#{cursor_flag}"), "1") << signalNumber;
    EXPECT_NE(captureText(session).find("earlier line\n"), std::string::npos) << signalNumber;
  }
}

}  // namespace
}  // namespace quellmar
