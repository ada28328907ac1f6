// Every way a browsing run ends leaves the terminal as it was: the same settings,
// the cursor visible, the alternate screen left and the earlier lines back.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/exit_harness.hpp"

namespace quellmar::testing {
namespace {

struct ExitCase {
  const char* name;
  int columns, rows;
  const char* shownFirst;         // waited for before the keys
  std::vector<std::string> keys;  // tmux key names, sent one by one
  std::function<void(const TerminalSession&)> end;
  int expectedStatus;  // as the shell reports it: 128 + n for signal n
};

// Test names and failure reports show the case by its name.
void PrintTo(const ExitCase& exitCase, std::ostream* out) {
  *out << exitCase.name;
}

void press(const TerminalSession& session, const char* key) {
  sendKeys(session, {key});
}

void sendSignal(const TerminalSession& session, int signalNumber) {
  const int pid = programPid(session);
  ASSERT_GT(pid, 0) << "program not found";
  ASSERT_EQ(::kill(pid, signalNumber), 0);
}

// Browsing the next section, then signal n from outside.
ExitCase signalCase(const char* name, int signalNumber) {
  return {name,
          80,
          25,
          "[Esc] Exit",
          {"Down"},
          [signalNumber](const TerminalSession& s) { sendSignal(s, signalNumber); },
          128 + signalNumber};
}

const std::vector<ExitCase>& exitCases() {
  static const std::vector<ExitCase> cases = {
      {"Escape",
       80,
       25,
       "[Esc] Exit",
       {"Down", "Right"},
       [](const TerminalSession& s) { press(s, "Escape"); },
       0},
      {"CtrlCWhileBrowsing",
       80,
       25,
       "[Esc] Exit",
       {"Right"},
       [](const TerminalSession& s) { press(s, "C-c"); },
       255},
      {"CtrlCOnStoragePage",
       80,
       25,
       "[Esc] Exit",
       {"Down", "Down", "S"},
       [](const TerminalSession& s) {
         ASSERT_TRUE(waitForText(s, "Starbase storage:"));
         press(s, "C-c");
       },
       255},
      {"Sigterm",
       80,
       25,
       "[Esc] Exit",
       {"Down"},
       [](const TerminalSession& s) { sendSignal(s, SIGTERM); },
       128 + SIGTERM},
      {"Sighup",
       80,
       25,
       "[Esc] Exit",
       {"Down"},
       [](const TerminalSession& s) { sendSignal(s, SIGHUP); },
       128 + SIGHUP},
      // Signals whose default ends the program though it names none of them.
      signalCase("Sigpipe", SIGPIPE),
      signalCase("Sigxcpu", SIGXCPU),
      signalCase("FirstRealTimeSignal", SIGRTMIN),
      {"EscapeFromTooSmallTerminal",
       60,
       20,
       "needs a terminal",
       {},
       [](const TerminalSession& s) { press(s, "Escape"); },
       0},
  };
  return cases;
}

class ExitPath : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitPath, LeavesTheTerminalUsable) {
  const ExitCase& exitCase = GetParam();
  ScratchDirectory game(writeDemoDirectory("quellmar-exit"));
  SessionOptions options = wrappedRun(game.path, "turn1.rst");
  options.columns = exitCase.columns;
  options.rows = exitCase.rows;
  TerminalSession session;
  ASSERT_TRUE(startSession(session, options));
  ASSERT_TRUE(waitForText(session, exitCase.shownFirst)) << captureText(session);
  sendKeys(session, exitCase.keys);
  waitUntilSettled(session);
  exitCase.end(session);
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), exitCase.expectedStatus);
  if (exitCase.expectedStatus == 255) {
    EXPECT_NE(captureText(session).find("^C"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Quellmar, ExitPath, ::testing::ValuesIn(exitCases()),
                         [](const ::testing::TestParamInfo<ExitCase>& param) {
                           return std::string(param.param.name);
                         });

// `times` copies of a key's bytes, sent back to back in pieces that tmux takes.
void flood(const TerminalSession& session, std::string_view key, int times,
           std::string_view last = {}) {
  std::string bytes;
  for (int i = 0; i < times; ++i) bytes += key;
  bytes += last;
  for (std::size_t at = 0; at < bytes.size(); at += 1500)
    sendBytes(session, std::string_view(bytes).substr(at, 1500));
}

std::string screenRowOf(const std::string& text, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row && start != std::string::npos; ++r) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  return start == std::string::npos ? "" : text.substr(start, text.find('\n', start) - start);
}

// Keys typed ahead all at once are each answered, in order, and Esc among them
// still ends the run at once.
TEST(KeyFlood, EveryKeyIsAnsweredAndEscEndsPromptly) {
  constexpr std::string_view right = "\x1bOC", left = "\x1bOD";  // keypad mode
  ScratchDirectory game(writeDemoDirectory("quellmar-flood"));
  TerminalSession session;
  ASSERT_TRUE(startSession(session, wrappedRun(game.path, "turn1.rst")));
  ASSERT_TRUE(waitForText(session, "[Esc] Exit"));
  // Past the last of the twelve ships, then five back: the seventh.
  flood(session, right, 3000);
  flood(session, left, 5);
  const std::string shown = waitUntilSettled(session, 10s);
  EXPECT_NE(screenRowOf(shown, 7).find("[Cinder Gull         ]"), std::string::npos) << shown;
  const auto flooded = std::chrono::steady_clock::now();
  flood(session, right, 3000, "\x1b");
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - flooded, 5s);
}

}  // namespace
}  // namespace quellmar::testing
