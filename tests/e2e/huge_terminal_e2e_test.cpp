// A terminal that reports a size beyond what curses can hold (32768 columns and
// more): the program keeps browsing, the chart open or not, its memory bounded,
// and Esc still ends it with 0. tmux cannot be that large, so the test is its own
// pseudo-terminal.
#include <gtest/gtest.h>
#include <sys/ioctl.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "e2e/exit_harness.hpp"
#include "e2e/pty_run.hpp"

namespace quellmar::testing {
namespace {

bool running(const PtyRun& run) {
  int status = 0;
  return ::waitpid(run.pid, &status, WNOHANG) == 0;
}

void resize(const PtyRun& run, int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ASSERT_EQ(::ioctl(run.master, TIOCSWINSZ, &size), 0);
}

long residentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

TEST(HugeTerminal, BrowsingAndTheChartSurviveSizesCursesCannotHold) {
  ScratchDirectory game(writeDemoDirectory("quellmar-huge"));
  PtyRun run;
  startOnPty(run, game.path);
  ASSERT_GT(run.pid, 0);
  ASSERT_TRUE(readUntilQuiet(run));
  ASSERT_NE(run.output.find("[Esc] Exit"), std::string::npos);
  const struct {
    int columns, rows;
    const char* keys;  // typed at that size
  } steps[] = {
      {32768, 30, "\x1b[B"},                  // browsing: down to Planets
      {40000, 1, ""},         {80, 25, "C"},  // the chart opens on the first planet
      {32768, 30, "\x1b[C"},                  // and moves
      {5000, 5000, "\x1b[C"}, {65535, 65535, "+"},
  };
  for (const auto& step : steps) {
    resize(run, step.columns, step.rows);
    ASSERT_TRUE(readUntilQuiet(run, 400ms)) << step.columns << " x " << step.rows;
    type(run, step.keys);
    ASSERT_TRUE(readUntilQuiet(run, 400ms)) << step.columns << " x " << step.rows;
    ASSERT_TRUE(running(run)) << step.columns << " x " << step.rows;
    // Curses' windows of 1000 x 1000 cells take about 90 MB; no size takes more.
    EXPECT_LT(residentKilobytes(run.pid), 400 * 1024) << step.columns << " x " << step.rows;
  }
  type(run, "\x1b");  // closes the chart
  ASSERT_TRUE(readUntilQuiet(run));
  type(run, "\x1b");
  const int status = waitForEnd(run);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace quellmar::testing
