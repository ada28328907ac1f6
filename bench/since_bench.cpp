// What --since costs: the real binary from its start to its first frame on a
// full-capacity pair of turns in which every record changed, beside the bare curses
// program's start to its one page (the floor) and the viewer without --since; and
// opening the report page, in the pseudo-terminal (with what it adds resident) and
// in memory beside the comparison alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pty_program.hpp"
#include "rules/turn_report.hpp"
#include "shell/report_lines.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace {

using namespace quellmar;
using Clock = std::chrono::steady_clock;

const builder::DemoGame& fullGame() {
  static const builder::DemoGame game = builder::makeFullGame();
  return game;
}

const ResultData& fullNextTurn() {
  static const std::unique_ptr<ResultData> next = builder::makeFullNextTurn(*fullGame().result);
  return *next;
}

// turn1.rst the full turn, turn2.rst the turn after it with every record changed.
std::string pairDirectory() {
  static const std::string directory = [] {
    const std::string path = bench::writtenDirectory(fullGame());
    builder::writeFile(std::filesystem::path(path) / "turn2.rst",
                       builder::buildResultFile(fullNextTurn()));
    return path;
  }();
  return directory;
}

void measureStart(benchmark::State& state, const char* program,
                  const std::vector<std::string>& arguments) {
  bench::measureFirstFrames(state, program, pairDirectory(), arguments);
}

void BM_FirstFrameFloorBareCurses(benchmark::State& state) {
  measureStart(state, QUELLMAR_BARE_CURSES, {});
}
BENCHMARK(BM_FirstFrameFloorBareCurses)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

void BM_FirstFrameFullTurn(benchmark::State& state) {
  measureStart(state, QUELLMAR_BINARY, {"turn2.rst"});
}
BENCHMARK(BM_FirstFrameFullTurn)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_FirstFrameSinceEveryRecordChanged(benchmark::State& state) {
  measureStart(state, QUELLMAR_BINARY, {"--since", "turn1.rst", "turn2.rst"});
}
BENCHMARK(BM_FirstFrameSinceEveryRecordChanged)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// A line of /proc/PID/status in KiB: VmRSS (resident now) or VmHWM (its peak).
double statusKib(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1));
  }
  return 0;
}

// D pressed on the first frame: from the key to the last byte of the report page,
// and what the viewer holds resident more than before the key (now and at its peak).
// The goal: at most 5 ms and 2 MiB.
void BM_ReportPageInTheTerminal(benchmark::State& state) {
  double addedKib = 0;
  double addedPeakKib = 0;
  for (auto _ : state) {
    bench::PtyProgram started;
    bench::secondsToFirstFrame(QUELLMAR_BINARY, pairDirectory(),
                               {"--since", "turn1.rst", "turn2.rst"}, started);
    const double residentBefore = statusKib(started.pid, "VmRSS");
    const double peakBefore = statusKib(started.pid, "VmHWM");
    const Clock::time_point start = Clock::now();
    [[maybe_unused]] auto written = write(started.fd, "D", 1);
    Clock::time_point last = start;
    char buffer[8192];
    pollfd ready{started.fd, POLLIN, 0};
    while (poll(&ready, 1, bench::quietMs) > 0) {
      if (read(started.fd, buffer, sizeof buffer) <= 0) break;
      last = Clock::now();
    }
    state.SetIterationTime(std::chrono::duration<double>(last - start).count());
    addedKib += statusKib(started.pid, "VmRSS") - residentBefore;
    addedPeakKib += statusKib(started.pid, "VmHWM") - peakBefore;
    bench::stopInPty(started);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["resident_kib_added"] = addedKib / runs;
  state.counters["peak_resident_kib_added"] = addedPeakKib / runs;
}
BENCHMARK(BM_ReportPageInTheTerminal)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

TurnDiff compareFullPair() {
  static const StartupSettings settings;
  return compareTurns(
      {*fullGame().result, fullNextTurn(), *fullGame().reference, settings, {}, {}});
}

// What opening the page computes, as the page computes it: the comparison without
// the star chart (the page shows no location text), the lines before the changes,
// how many lines each changed record takes, and the first page of lines worded.
void BM_ReportPageOpening(benchmark::State& state) {
  StartupSettings withoutChart;
  withoutChart.useXyplan = false;
  for (auto _ : state) {
    auto diff = std::make_shared<const TurnDiff>(compareTurns(
        {*fullGame().result, fullNextTurn(), *fullGame().reference, withoutChart, {}, {}}));
    const ReportLines lines =
        reportLines(turnReportHead(fullNextTurn(), *fullGame().reference, diff.get()), diff);
    benchmark::DoNotOptimize(reportLinesFrom(lines, 0, 23));
  }
}
BENCHMARK(BM_ReportPageOpening)->Unit(benchmark::kMillisecond);

// Every line of the page worded at once, as it was before the page worded only
// what it shows.
void BM_ReportPageEveryLine(benchmark::State& state) {
  for (auto _ : state) {
    const TurnDiff diff = compareFullPair();
    benchmark::DoNotOptimize(turnReportLines(fullNextTurn(), *fullGame().reference, &diff));
  }
}
BENCHMARK(BM_ReportPageEveryLine)->Unit(benchmark::kMillisecond);

void BM_ComparisonAlone(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(compareFullPair());
}
BENCHMARK(BM_ComparisonAlone)->Unit(benchmark::kMillisecond);

}  // namespace
