// Running a program in a pseudo-terminal (80 x 25 unless asked otherwise,
// TERM=xterm-256color, a UTF-8 locale) for the benchmarks that measure the real
// binary: what it writes, the processor time it takes and what it keeps resident.
#pragma once

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"

namespace quellmar::bench {

inline constexpr int quietMs = 150;  // no output for this long: the program is done

struct PtyProgram {
  pid_t pid = -1;
  int fd = -1;
};

// A game directory under /tmp, removed when the benchmark program ends.
inline std::string writtenDirectory(const builder::DemoGame& game) {
  char pattern[] = "/tmp/quellmar-bench-XXXXXX";
  const std::string path = mkdtemp(pattern);
  builder::writeGameDirectory(path, *game.result, *game.reference, game.layout);
  static std::vector<std::string> written;
  written.push_back(path);
  static const bool cleanUp = [] {
    std::atexit([] {
      for (const std::string& directory : written) std::filesystem::remove_all(directory);
    });
    return true;
  }();
  (void)cleanUp;
  return path;
}

// Everything the program writes until it goes quiet; the byte count.
inline std::size_t readUntilQuiet(int fd) {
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

// `program` with `argument` (none when empty), run in `directory`, on a terminal
// of `columns` x `rows`.
inline PtyProgram startInPty(const char* program, const std::string& directory,
                             const char* argument = "turn1.rst", int columns = 80, int rows = 25) {
  PtyProgram started;
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  started.pid = forkpty(&started.fd, nullptr, nullptr, &size);
  if (started.pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    if (chdir(directory.c_str()) != 0) _exit(127);
    execl(program, program, argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  return started;
}

// The processor time the program has used so far, in milliseconds (the
// scheduler's own count, finer than the clock ticks of /proc/<pid>/stat).
inline double cpuMilliseconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  double nanoseconds = 0;
  stat >> nanoseconds;
  return nanoseconds / 1e6;
}

// `program` with every argument of `arguments`, run in `directory`, on a terminal
// of `columns` x `rows`.
inline PtyProgram startInPty(const char* program, const std::string& directory,
                             const std::vector<std::string>& arguments, int columns = 80,
                             int rows = 25) {
  PtyProgram started;
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  started.pid = forkpty(&started.fd, nullptr, nullptr, &size);
  if (started.pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    if (chdir(directory.c_str()) != 0) _exit(127);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program, argv.data());
    _exit(127);
  }
  return started;
}

// From the fork to the last byte of the first paint (the output then stays quiet).
// Reads what the program writes until it is quiet; the time of the last byte, or
// `since` when nothing came.
inline std::chrono::steady_clock::time_point lastByteTime(
    int fd, std::chrono::steady_clock::time_point since) {
  std::chrono::steady_clock::time_point last = since;
  char buffer[8192];
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, quietMs) > 0) {
    if (read(fd, buffer, sizeof buffer) <= 0) break;
    last = std::chrono::steady_clock::now();
  }
  return last;
}

inline double secondsToFirstFrame(const char* program, const std::string& directory,
                                  const std::vector<std::string>& arguments, PtyProgram& started) {
  const auto start = std::chrono::steady_clock::now();
  started = startInPty(program, directory, arguments);
  return std::chrono::duration<double>(lastByteTime(started.fd, start) - start).count();
}

// Esc, then whatever it takes to end it.
inline void stopInPty(PtyProgram& started) {
  [[maybe_unused]] auto written = write(started.fd, "\x1b", 1);
  readUntilQuiet(started.fd);
  int status = 0;
  if (waitpid(started.pid, &status, WNOHANG) == 0) {
    kill(started.pid, SIGKILL);
    waitpid(started.pid, &status, 0);
  }
  close(started.fd);
}

// Each iteration's time: `program` started in `directory` until its first frame's
// last byte; ended after each.
inline void measureFirstFrames(benchmark::State& state, const char* program,
                               const std::string& directory,
                               const std::vector<std::string>& arguments) {
  for (auto _ : state) {
    PtyProgram started;
    state.SetIterationTime(secondsToFirstFrame(program, directory, arguments, started));
    stopInPty(started);
  }
}

}  // namespace quellmar::bench
