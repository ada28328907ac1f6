// The real program given FIFOs, devices and oversized files instead of turn and
// reference files: each ends at once with one report line, in little memory, or loads
// as a plain file would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "support/game_directory.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

// Far below what reading the 100 GB files would take; AddressSanitizer's shadow
// memory and quarantine add tens of megabytes of their own.
#if defined(__SANITIZE_ADDRESS__)
constexpr long peakLimitKilobytes = 200 * 1000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long peakLimitKilobytes = 200 * 1000;
#else
constexpr long peakLimitKilobytes = 100 * 1000;
#endif
#else
constexpr long peakLimitKilobytes = 100 * 1000;
#endif

struct MeasuredRun {
  std::string err;
  int exitCode = -1;
  double seconds = 0;
  long peakKilobytes = 0;  // the program's own peak resident memory
};

// Started without a shell in between, so that wait4 measures the program itself.
// `input` is written into a pipe on standard input; otherwise that is /dev/null.
MeasuredRun runMeasured(const testing::GameDirectory& dir, std::vector<std::string> arguments,
                        const std::optional<std::vector<std::uint8_t>>& input = std::nullopt) {
  const std::string errPath = (dir.path / "err.txt").string();
  int pipeEnds[2] = {-1, -1};
  if (input && ::pipe(pipeEnds) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int in = input ? pipeEnds[0] : ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(::open("/dev/null", O_WRONLY), 1);
    ::dup2(::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    if (input) ::close(pipeEnds[1]);
    std::vector<char*> argv{const_cast<char*>(QUELLMAR_BINARY)};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(QUELLMAR_BINARY, argv.data());
    ::_exit(127);
  }
  if (input) {
    ::close(pipeEnds[0]);
    // A turn file fits in the pipe's buffer; a reader that stops early is no error.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], input->data(), input->size());
    ::close(pipeEnds[1]);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  MeasuredRun run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakKilobytes = usage.ru_maxrss;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream file(errPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  run.err = text.str();
  return run;
}

void makeFifo(const testing::GameDirectory& dir, const std::string& name) {
  dir.remove(name);
  ASSERT_EQ(::mkfifo((dir.path / name).c_str(), 0600), 0);
}

// A file that gives no data is the damaged file it is: a FIFO without a writer is
// opened without waiting for one, and a device of zeros is read no further than its
// section table of zeros reaches.
TEST(SpecialFiles, InputsGivingNothingEndAtOnceInLittleMemory) {
  struct Case {
    const char* name;
    const char* fifo;  // made in place of this file, if set
    std::vector<std::string> arguments;
    std::string expected;
  };
  const Case cases[] = {
      {"FIFO without a writer as the turn file",
       "empty.rst",
       {"empty.rst", "ignore"},
       "Error: empty.rst: file ends inside the section table\n"},
      {"FIFO without a writer as PLANET.NM",
       "PLANET.NM",
       {"turn1.rst", "ignore"},
       "Error: PLANET.NM: file ends inside planet name 1\n"},
      {"FIFO without a writer as the star chart",
       "chart.dat",
       {"turn1.rst", "chart.dat"},
       "Error: chart.dat: file ends inside star chart entry 1\n"},
      {"/dev/zero as the turn file",
       nullptr,
       {"/dev/zero", "ignore"},
       "Error: /dev/zero: the ships section lies at position 0, before the start of the file\n"},
  };
  for (const Case& c : cases) {
    testing::GameDirectory dir;
    dir.writeDemo();
    if (c.fifo) makeFifo(dir, c.fifo);
    const MeasuredRun run = runMeasured(dir, c.arguments);
    EXPECT_EQ(run.exitCode, 100) << c.name;
    EXPECT_EQ(run.err, c.expected) << c.name;
    EXPECT_LT(run.seconds, 1.0) << c.name;
    EXPECT_LT(run.peakKilobytes, peakLimitKilobytes) << c.name;
  }
}

// A turn file that needs more than the limit is refused without being read past it,
// however large it is; bytes beyond everything the table reaches are never needed.
TEST(SpecialFiles, TurnFileReadOnlyAsFarAsItsTableReachesAndTheLimit) {
  testing::GameDirectory dir;
  builder::ResultLayoutOptions beyond;
  beyond.tableEntries[static_cast<std::size_t>(builder::Section::combat)] = 64 << 20;
  dir.writeDemo("beyond.rst", beyond);
  dir.writeDemo("padded.rst");
  for (const char* name : {"beyond.rst", "padded.rst"})
    std::filesystem::resize_file(dir.path / name, std::uintmax_t{100} << 30);  // sparse
  MeasuredRun run = runMeasured(dir, {"beyond.rst", "ignore"});
  EXPECT_EQ(run.exitCode, 100);
  EXPECT_EQ(run.err, "Error: beyond.rst: needs more than the limit of 64 MiB\n");
  EXPECT_LT(run.peakKilobytes, peakLimitKilobytes);

  run = runMeasured(dir, {"padded.rst", "ignore"});
  EXPECT_EQ(run.err, "Error: browsing needs a terminal on standard input and output\n");
  EXPECT_LT(run.seconds, 1.0);
  EXPECT_LT(run.peakKilobytes, peakLimitKilobytes);
}

// Inputs that do give data load as a plain file would (then the missing terminal is
// the only error): a pipe as /dev/stdin, and a FIFO whose writer is there.
TEST(SpecialFiles, PipesAndFifosWithAWriterLoad) {
  testing::GameDirectory dir;
  dir.writeDemo();
  const std::vector<std::uint8_t> turn = builder::buildResultFile(*dir.demo.result);
  const std::string noTerminal = "Error: browsing needs a terminal on standard input and output\n";
  MeasuredRun run = runMeasured(dir, {"/dev/stdin", "ignore"}, turn);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, noTerminal);

  makeFifo(dir, "piped.rst");
  // This end holds the FIFO open as a writer (and a reader, so that its bytes wait
  // for the program) until the program has taken them all.
  const int fifo = ::open((dir.path / "piped.rst").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fifo, 0);
  ASSERT_EQ(::write(fifo, turn.data(), turn.size()), static_cast<ssize_t>(turn.size()));
  std::thread closer([fifo] {
    int waiting = 1;
    for (int polls = 0; polls < 1000 && waiting > 0; ++polls) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (::ioctl(fifo, FIONREAD, &waiting) != 0) break;
    }
    ::close(fifo);
  });
  run = runMeasured(dir, {"piped.rst", "ignore"});
  closer.join();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, noTerminal);
}

}  // namespace
}  // namespace quellmar
