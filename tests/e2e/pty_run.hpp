// The program on a pseudo-terminal of the test's own, with all it writes kept:
// for what tmux cannot show (every byte written) or cannot be (a size beyond its
// own limit).
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quellmar::testing {

using namespace std::chrono_literals;

struct PtyRun {
  int master = -1;
  pid_t pid = -1;
  std::string output;
  PtyRun() = default;
  PtyRun(const PtyRun&) = delete;
  PtyRun& operator=(const PtyRun&) = delete;
  ~PtyRun() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    if (master >= 0) ::close(master);
  }
};

// The binary on turn1.rst in `directory`, on an 80 x 25 xterm-256color terminal
// in a UTF-8 locale.
inline void startOnPty(PtyRun& run, const std::string& directory) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  run.pid = forkpty(&run.master, nullptr, nullptr, &size);
  if (run.pid == 0) {
    if (::chdir(directory.c_str()) != 0) _exit(126);
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::execl(QUELLMAR_BINARY, QUELLMAR_BINARY, "turn1.rst", static_cast<char*>(nullptr));
    _exit(127);
  }
}

// Reads until the program has written nothing for `quiet` (the screen has
// settled) or has ended; false when it has ended.
inline bool readUntilQuiet(PtyRun& run, std::chrono::milliseconds quiet = 300ms) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{run.master, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(quiet.count())) == 0) return true;
    char buffer[65536];
    const ssize_t got = ::read(run.master, buffer, sizeof buffer);
    if (got <= 0) return false;  // EIO once the program has closed the terminal
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

inline void type(const PtyRun& run, std::string_view bytes) {
  ASSERT_EQ(::write(run.master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Esc has been typed: reads until the program ends; its wait status, -1 when it
// did not end in time.
inline int waitForEnd(PtyRun& run) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (readUntilQuiet(run)) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
  }
  int status = 0;
  if (::waitpid(run.pid, &status, 0) != run.pid) return -1;
  run.pid = -1;
  return status;
}

}  // namespace quellmar::testing
