// Bytes the real binary writes to a terminal: the first full paint, and what one
// Right key and one Down key cost on the demo game. The binary runs in a pseudo-
// terminal of 80 x 25; a key's bytes are counted until the output goes quiet.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"

namespace {

using namespace quellmar;

constexpr int quietMs = 150;  // no output for this long: the key is done

struct Browser {
  pid_t pid = -1;
  int fd = -1;
};

std::string demoDirectory() {
  static const std::string directory = [] {
    char pattern[] = "/tmp/quellmar-bench-XXXXXX";
    const std::string path = mkdtemp(pattern);
    const builder::DemoGame game = builder::makeDemoGame();
    builder::writeGameDirectory(path, *game.result, *game.reference, game.layout);
    return path;
  }();
  return directory;
}

std::size_t readUntilQuiet(int fd) {
  std::size_t total = 0;
  char buffer[8192];
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, quietMs) > 0) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}

Browser startBrowser() {
  Browser browser;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  const std::string directory = demoDirectory();
  browser.pid = forkpty(&browser.fd, nullptr, nullptr, &size);
  if (browser.pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    if (chdir(directory.c_str()) != 0) _exit(127);
    execl(QUELLMAR_BINARY, QUELLMAR_BINARY, "turn1.rst", static_cast<char*>(nullptr));
    _exit(127);
  }
  return browser;
}

void stopBrowser(Browser& browser) {
  [[maybe_unused]] auto written = write(browser.fd, "\x1b", 1);
  readUntilQuiet(browser.fd);
  int status = 0;
  if (waitpid(browser.pid, &status, WNOHANG) == 0) {
    kill(browser.pid, SIGKILL);
    waitpid(browser.pid, &status, 0);
  }
  close(browser.fd);
}

// Each iteration presses the key once; `keys` is the key as xterm sends it in
// keypad mode.
void measureKey(benchmark::State& state, std::string_view keys) {
  Browser browser = startBrowser();
  const std::size_t firstPaint = readUntilQuiet(browser.fd);
  std::size_t bytes = 0;
  std::size_t presses = 0;
  for (auto _ : state) {
    [[maybe_unused]] auto written = write(browser.fd, keys.data(), keys.size());
    bytes += readUntilQuiet(browser.fd);
    ++presses;
  }
  stopBrowser(browser);
  state.counters["bytes_per_key"] = presses == 0 ? 0.0 : static_cast<double>(bytes) / presses;
  state.counters["full_paint_bytes"] = static_cast<double>(firstPaint);
}

// From the first ship on: every press shows another ship.
void BM_TerminalBytesRightKey(benchmark::State& state) {
  measureKey(state, "\x1bOC");
}
BENCHMARK(BM_TerminalBytesRightKey)->Iterations(5)->Unit(benchmark::kMillisecond);

// From Ships down to Scores: every press moves the highlight and shows another section.
void BM_TerminalBytesDownKey(benchmark::State& state) {
  measureKey(state, "\x1bOB");
}
BENCHMARK(BM_TerminalBytesDownKey)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
