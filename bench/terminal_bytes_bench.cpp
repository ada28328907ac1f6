// Bytes the real binary writes to a terminal: the first full paint, and what one
// Right key and one Down key cost on the demo game, and one Right key in Ships on
// a turn filled to every capacity, beside the cells that key changes in the page
// model. The binary runs in a pseudo-terminal of 80 x 25; a key's bytes are
// counted until the output goes quiet.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "pty_program.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"

namespace {

using namespace quellmar;
using bench::readUntilQuiet;

const builder::DemoGame& fullGame() {
  static const builder::DemoGame game = builder::makeFullGame();
  return game;
}

std::string demoDirectory() {
  static const std::string directory = bench::writtenDirectory(builder::makeDemoGame());
  return directory;
}

std::string fullDirectory() {
  static const std::string directory = bench::writtenDirectory(fullGame());
  return directory;
}

// Each iteration presses the key once; `keys` is the key as xterm sends it in
// keypad mode.
void measureKey(benchmark::State& state, std::string_view keys,
                const std::string& directory = demoDirectory()) {
  bench::PtyProgram browser = bench::startInPty(QUELLMAR_BINARY, directory);
  const std::size_t firstPaint = readUntilQuiet(browser.fd);
  std::size_t bytes = 0;
  std::size_t presses = 0;
  for (auto _ : state) {
    [[maybe_unused]] auto written = write(browser.fd, keys.data(), keys.size());
    bytes += readUntilQuiet(browser.fd);
    ++presses;
  }
  bench::stopInPty(browser);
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

// The cells of the page model that differ after each of `presses` Right keys in
// Ships, from the first ship on, as the program draws them (with the star chart).
double changedCellsPerRightKey(int presses) {
  const builder::DemoGame& game = fullGame();
  StartupSettings settings;
  settings.useXyplan = true;
  TextScreen screen = browseScreen();
  const ViewContext view{*game.result, *game.reference, settings, screen};
  const KeyWaiting noKey = [] { return false; };
  drawSummaryFrame(view);
  BrowseState state;
  drawBrowsePass(view, state, programPages(), noKey);
  long changed = 0;
  for (int k = 0; k < presses; ++k) {
    const TextPage before = screen.page;
    ++currentRecord(state);
    drawBrowsePass(view, state, programPages(), noKey);
    for (std::size_t cell = 0; cell < before.size(); ++cell)
      changed += before[cell] != screen.page[cell];
  }
  return static_cast<double>(changed) / presses;
}

// The goal: at most 200 bytes for the key and 5 bytes for each cell it changes.
void BM_TerminalBytesRightKeyFullTurn(benchmark::State& state) {
  measureKey(state, "\x1bOC", fullDirectory());
  const double cells = changedCellsPerRightKey(static_cast<int>(state.iterations()));
  state.counters["changed_cells_per_key"] = cells;
  state.counters["bytes_per_changed_cell"] = state.counters["bytes_per_key"] / cells;
}
BENCHMARK(BM_TerminalBytesRightKeyFullTurn)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
