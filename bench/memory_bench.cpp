// Peak resident memory of the viewer browsing a turn filled to every capacity,
// beside a bare curses program that shows one page (bare_curses_page), both in an
// 80 x 25 pseudo-terminal once the first page is shown. Where the viewer holds
// more is split by mapping: the C++ runtime's libraries, the data on the heap and
// in anonymous memory, the program's own file, and the rest. Then the viewer's
// peak on the star chart of the largest terminal it takes.
#include <benchmark/benchmark.h>
#include <sys/ioctl.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "pty_program.hpp"

namespace {

using namespace quellmar;

struct Resident {
  double peakKib = 0;
  std::map<std::string, double> kibByPart;
};

std::string partOf(const std::string& mapping, const std::string& program) {
  const std::string name = mapping.substr(mapping.rfind('/') + 1);
  if (name.rfind("libstdc++", 0) == 0 || name.rfind("libm.", 0) == 0 ||
      name.rfind("libgcc_s", 0) == 0) {
    return "cxx_runtime";
  }
  if (name.empty() || name == "[heap]") return "data";
  if (name == program) return "program";
  return "other";
}

Resident residentOf(pid_t pid, const std::string& program) {
  Resident resident;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) resident.peakKib = std::stod(line.substr(6));
  }
  std::ifstream maps("/proc/" + std::to_string(pid) + "/smaps");
  std::string part;
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first.find('-') != std::string::npos && first.find(':') == std::string::npos) {
      std::string skip;
      std::string mapping;
      for (int k = 0; k < 4; ++k) fields >> skip;
      std::getline(fields >> std::ws, mapping);
      part = partOf(mapping, program);
    } else if (first == "Rss:") {
      double kib = 0;
      fields >> kib;
      resident.kibByPart[part] += kib;
    }
  }
  return resident;
}

Resident measure(const char* program, const std::string& directory, const char* argument) {
  bench::PtyProgram started = bench::startInPty(program, directory, argument);
  bench::readUntilQuiet(started.fd);
  const std::string path = program;
  const Resident resident = residentOf(started.pid, path.substr(path.rfind('/') + 1));
  bench::stopInPty(started);
  return resident;
}

// The goal: the viewer at most 1 MiB (1024 KiB) above the bare program. Pages
// that the kernel maps in ahead make a run's figure vary by some 100 KiB; each
// program's least of the runs is taken.
void BM_PeakResidentFullTurn(benchmark::State& state) {
  const std::string directory = bench::writtenDirectory(builder::makeFullGame());
  Resident viewer;
  Resident bare;
  for (auto _ : state) {
    const Resident viewerNow = measure(QUELLMAR_BINARY, directory, "turn1.rst");
    const Resident bareNow = measure(QUELLMAR_BARE_CURSES, directory, nullptr);
    if (viewer.peakKib == 0 || viewerNow.peakKib < viewer.peakKib) viewer = viewerNow;
    if (bare.peakKib == 0 || bareNow.peakKib < bare.peakKib) bare = bareNow;
  }
  state.counters["viewer_peak_kib"] = viewer.peakKib;
  state.counters["bare_curses_peak_kib"] = bare.peakKib;
  state.counters["more_kib"] = viewer.peakKib - bare.peakKib;
  for (const char* part : {"cxx_runtime", "data", "program", "other"}) {
    state.counters[std::string("more_") + part + "_kib"] =
        viewer.kibByPart[part] - bare.kibByPart[part];
  }
}
BENCHMARK(BM_PeakResidentFullTurn)->Iterations(5)->Unit(benchmark::kMillisecond);

// The star chart on a terminal that reports 65535 x 65535 cells: the viewer counts
// it as 1000 x 1000, so this is the most it can hold whatever size it is told.
void BM_PeakResidentLargestTerminal(benchmark::State& state) {
  const std::string directory = bench::writtenDirectory(builder::makeFullGame());
  for (auto _ : state) {
    bench::PtyProgram started = bench::startInPty(QUELLMAR_BINARY, directory);
    bench::readUntilQuiet(started.fd);
    [[maybe_unused]] auto written = write(started.fd, "C", 1);
    bench::readUntilQuiet(started.fd);
    winsize size{};
    size.ws_col = 65535;
    size.ws_row = 65535;
    ioctl(started.fd, TIOCSWINSZ, &size);
    bench::readUntilQuiet(started.fd);
    state.counters["viewer_peak_kib"] = residentOf(started.pid, "quellmar").peakKib;
    bench::stopInPty(started);
  }
}
BENCHMARK(BM_PeakResidentLargestTerminal)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
