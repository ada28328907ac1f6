// A terminal that goes away while the program browses: the program must end,
// not spin on reads that fail. The hang-up signal is held back here, so only the
// failing reads can tell the program.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/terminal_session.hpp"

namespace quellmar {
namespace {

using namespace std::chrono_literals;
using ::quellmar::testing::makeScratchDirectory;
using ::quellmar::testing::runShellCommand;
using ::quellmar::testing::shellQuoted;

// Reads what the program writes until `text` has appeared or the time is up.
bool readUntil(int fd, const std::string& text, std::chrono::milliseconds timeout) {
  std::string seen;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  char buffer[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 50) <= 0) continue;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(got));
    if (seen.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(TerminalGone, FailingReadsEndTheProgram) {
  const std::string directory = makeScratchDirectory("quellmar-gone");
  ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(directory)), 0);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGHUP);
    sigprocmask(SIG_BLOCK, &hangUp, nullptr);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    if (chdir(directory.c_str()) != 0) _exit(127);
    execl(QUELLMAR_BINARY, QUELLMAR_BINARY, "turn1.rst", static_cast<char*>(nullptr));
    _exit(127);
  }
  EXPECT_TRUE(readUntil(master, "Quellmar 1.0 -", 5s));
  close(master);

  int status = 0;
  pid_t ended = 0;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
  }
  if (ended == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the program kept running after its terminal went away";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  runShellCommand("rm -rf " + shellQuoted(directory));
}

}  // namespace
}  // namespace quellmar
