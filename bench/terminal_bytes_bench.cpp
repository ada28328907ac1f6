// Bytes the real binary writes to a terminal: the first full paint, and what one
// Right key and one Down key cost on the demo game, one Right key in Ships on a
// turn filled to every capacity, one cursor move on the star chart and one Down
// and one PgDn in the Ships list of the full turn, each of the last four beside
// the cells that key changes in the page model, and the chart's move again on a
// terminal of 500 x 200, in each direction on the full turn, and on the demo's
// chart at 200 x 60 with the history overlay (H) on. The binary runs in a pseudo-terminal
// of 80 x 25 unless said otherwise; a key's bytes (and the processor time the program takes for
// them) are counted until the output goes quiet.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pty_program.hpp"
#include "rules/chart_history.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"
#include "views/chart_view.hpp"
#include "views/list_view.hpp"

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

// The demo's turn 41 as turn1.rst beside its turn 37 as old.rst, for --since.
struct SinceDemo {
  builder::DemoGame game = builder::makeDemoGame();
  std::unique_ptr<ResultData> older = std::make_unique<ResultData>(*game.result);
  std::string directory;
  SinceDemo() {
    std::unique_ptr<ResultData> turn = builder::makeNextDemoTurn(*older);
    for (int k = 0; k < 3; ++k) turn = builder::makeFollowingDemoTurn(*turn);
    game.result = std::move(turn);
    directory = bench::writtenDirectory(game);
    builder::writeFile(std::filesystem::path(directory) / "old.rst",
                       builder::buildResultFile(*older, game.layout));
  }
};

const SinceDemo& sinceDemo() {
  static const SinceDemo made;
  return made;
}

// Each iteration presses the key once; `keys` is the key as xterm sends it in
// keypad mode.
void measureKey(benchmark::State& state, std::string_view keys,
                const std::string& directory = demoDirectory(), std::string_view first = {},
                GridSize terminal = GridSize{},
                const std::vector<std::string>& arguments = {"turn1.rst"}) {
  bench::PtyProgram browser =
      bench::startInPty(QUELLMAR_BINARY, directory, arguments, terminal.width, terminal.height);
  std::size_t firstPaint = readUntilQuiet(browser.fd);
  if (!first.empty()) {
    [[maybe_unused]] auto written = write(browser.fd, first.data(), first.size());
    firstPaint = readUntilQuiet(browser.fd);
  }
  std::size_t bytes = 0;
  std::size_t presses = 0;
  const double cpuBefore = bench::cpuMilliseconds(browser.pid);
  for (auto _ : state) {
    [[maybe_unused]] auto written = write(browser.fd, keys.data(), keys.size());
    bytes += readUntilQuiet(browser.fd);
    ++presses;
  }
  const double cpu = bench::cpuMilliseconds(browser.pid) - cpuBefore;
  bench::stopInPty(browser);
  state.counters["bytes_per_key"] =
      presses == 0 ? 0.0 : static_cast<double>(bytes) / static_cast<double>(presses);
  state.counters["program_cpu_ms_per_key"] =
      presses == 0 ? 0.0 : cpu / static_cast<double>(presses);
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
  const BrowsePages pages{};
  drawBrowsePass(view, state, pages, noKey);
  long changed = 0;
  for (int k = 0; k < presses; ++k) {
    const TextPage before = screen.page;
    ++currentRecord(state);
    drawBrowsePass(view, state, pages, noKey);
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

// The cells of an 80 x 25 star chart that differ after each of `presses` cursor
// moves to the right, opened from the first ship of the demo game.
double changedCellsPerChartMove(int presses) {
  const builder::DemoGame game = builder::makeDemoGame();
  StarChartState chart = openStarChart(*game.result, *game.reference, true, ChartOpening{});
  CellGrid grid;
  resetGrid(grid, GridSize{});
  drawStarChart(grid, chart, *game.result, *game.reference);
  long changed = 0;
  for (int k = 0; k < presses; ++k) {
    const std::vector<Cell> before = grid.cells;
    chart.view.cursor = movedCursor(chart.view.cursor, chart.view.zoomStep, 1, 0);
    drawStarChart(grid, chart, *game.result, *game.reference);
    for (std::size_t cell = 0; cell < before.size(); ++cell)
      changed += before[cell] != grid.cells[cell];
  }
  return static_cast<double>(changed) / presses;
}

// C opens the chart on the demo's first ship; each Right moves the cursor, and the
// whole map shifts a column under it. The goal: 5 bytes for each changed cell.
void BM_TerminalBytesChartMove(benchmark::State& state) {
  measureKey(state, "\x1bOC", demoDirectory(), "C");
  const double cells = changedCellsPerChartMove(static_cast<int>(state.iterations()));
  state.counters["changed_cells_per_key"] = cells;
  state.counters["bytes_per_changed_cell"] = state.counters["bytes_per_key"] / cells;
}
BENCHMARK(BM_TerminalBytesChartMove)->Iterations(10)->Unit(benchmark::kMillisecond);

// The same cursor move on a chart of 500 x 200: only the cells that changed go to
// curses, so the move costs what they cost, not what the whole terminal holds.
void BM_TerminalChartMoveLarge(benchmark::State& state) {
  measureKey(state, "\x1bOC", demoDirectory(), "C", GridSize{500, 200});
}
BENCHMARK(BM_TerminalChartMoveLarge)->Iterations(40)->Unit(benchmark::kMillisecond);

// The chart as C opens it on the first ship of `game`.
StarChartState chartOnFirstShip(const builder::DemoGame& game) {
  ChartOpening opening;
  opening.from = ChartOpenedFrom::ships;
  return openStarChart(*game.result, *game.reference, true, opening);
}

// The cells of `chart` drawn at `size` that differ after each of `presses` cursor
// moves by (`right`, `up`) columns and rows.
double changedCellsPerMove(StarChartState chart, const builder::DemoGame& game, int presses,
                           GridSize size, int right, int up) {
  CellGrid grid;
  resetGrid(grid, size);
  drawStarChart(grid, chart, *game.result, *game.reference);
  long changed = 0;
  for (int k = 0; k < presses; ++k) {
    const std::vector<Cell> before = grid.cells;
    chart.view.cursor = movedCursor(chart.view.cursor, chart.view.zoomStep, right, up);
    drawStarChart(grid, chart, *game.result, *game.reference);
    for (std::size_t cell = 0; cell < before.size(); ++cell)
      changed += before[cell] != grid.cells[cell];
  }
  return static_cast<double>(changed) / presses;
}

// The same on the full turn, with its reach rings and threats or without.
double changedCellsPerChartKey(int presses, GridSize size, int right, int up, bool overlays) {
  StarChartState chart = chartOnFirstShip(fullGame());
  chart.ringsShown = overlays;
  chart.threatsShown = overlays;
  return changedCellsPerMove(std::move(chart), fullGame(), presses, size, right, up);
}

// Each direction on the full turn's chart at 500 x 200, where a key moves the whole
// map under the cursor; the second argument turns the rings and threats on (R, T).
// The goal: 2 bytes for each changed cell whichever way the map moves.
void BM_TerminalChartKeyLarge(benchmark::State& state) {
  struct Direction {
    const char* keys;  // as xterm sends it in keypad mode
    int right;
    int up;
  };
  constexpr Direction directions[] = {
      {"\x1bOD", -1, 0}, {"\x1bOC", 1, 0}, {"\x1bOA", 0, 1}, {"\x1bOB", 0, -1}};
  const Direction& direction = directions[state.range(0)];
  const bool overlays = state.range(1) != 0;
  const GridSize size{500, 200};
  measureKey(state, direction.keys, fullDirectory(), overlays ? "CRT" : "C", size);
  const double cells = changedCellsPerChartKey(static_cast<int>(state.iterations()), size,
                                               direction.right, direction.up, overlays);
  state.counters["changed_cells_per_key"] = cells;
  state.counters["bytes_per_changed_cell"] = state.counters["bytes_per_key"] / cells;
}
BENCHMARK(BM_TerminalChartKeyLarge)
    ->ArgNames({"direction", "overlays"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({0, 1})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// H on the demo's chart with --since its turn 37, at 200 x 60: each Right moves
// the map with its tracks and the target last seen there under the cursor. The
// goal: 2 bytes for each changed cell.
void BM_TerminalChartMoveHistory(benchmark::State& state) {
  const SinceDemo& demo = sinceDemo();
  const GridSize size{200, 60};
  measureKey(state, "\x1bOC", demo.directory, "CH", size, {"--since", "old.rst", "turn1.rst"});
  StarChartState chart = chartOnFirstShip(demo.game);
  const auto sightings = std::make_unique<ChartSightings>();
  addKeptTurn(*sightings, demo.older->turnInfo.turn, *demo.older);
  chart.history = chartHistory(*sightings, demo.game.result->turnInfo.turn, *demo.game.result);
  showChartHistory(chart, true);
  const double cells = changedCellsPerMove(std::move(chart), demo.game,
                                           static_cast<int>(state.iterations()), size, 1, 0);
  state.counters["changed_cells_per_key"] = cells;
  state.counters["bytes_per_changed_cell"] = state.counters["bytes_per_key"] / cells;
}
BENCHMARK(BM_TerminalChartMoveHistory)->Iterations(10)->Unit(benchmark::kMillisecond);

// The cells of the full turn's 80 x 25 Ships list that differ after each of
// `presses` moves of the bar by `rows`, from the first ship on.
double changedCellsPerListMove(int presses, std::ptrdiff_t rows) {
  const builder::DemoGame& game = fullGame();
  const ComputeContext context{*game.reference, true};
  ListState list = openList(section::ships, sectionList(section::ships, *game.result, context), 1);
  CellGrid grid;
  resetGrid(grid, GridSize{});
  drawList(grid, list, nullptr);
  long changed = 0;
  for (int k = 0; k < presses; ++k) {
    const std::vector<Cell> before = grid.cells;
    moveHighlight(list, rows, screenRows);
    resetGrid(grid, GridSize{});
    drawList(grid, list, nullptr);
    for (std::size_t cell = 0; cell < before.size(); ++cell)
      changed += before[cell] != grid.cells[cell];
  }
  return static_cast<double>(changed) / presses;
}

void measureListKey(benchmark::State& state, std::string_view key, std::ptrdiff_t rows) {
  measureKey(state, key, fullDirectory(), "L");
  const double cells = changedCellsPerListMove(static_cast<int>(state.iterations()), rows);
  state.counters["changed_cells_per_key"] = cells;
  state.counters["bytes_per_changed_cell"] = state.counters["bytes_per_key"] / cells;
}

// L opens the full turn's Ships list; each Down moves the bar a row. The goal: 5
// bytes for each changed cell.
void BM_TerminalBytesListDown(benchmark::State& state) {
  measureListKey(state, "\x1bOB", 1);
}
BENCHMARK(BM_TerminalBytesListDown)->Iterations(10)->Unit(benchmark::kMillisecond);

// Each PgDn shows the next screenful of 23 ships. The goal: 2 bytes for each
// changed cell.
void BM_TerminalBytesListPageDown(benchmark::State& state) {
  measureListKey(state, "\x1b[6~", static_cast<std::ptrdiff_t>(listRowsShown(screenRows)));
}
BENCHMARK(BM_TerminalBytesListPageDown)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
