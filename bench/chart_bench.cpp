// The whole star chart drawn into a 200 x 60 page model at the widest zoom step,
// the cursor in the chart's middle: the demo game, and a turn filled to every
// capacity (500 planets, ships and targets on the map). On the full turn, opened
// on a target at warp 9 with the cursor on it, at the widest and the opening zoom step: without and
// with its reach rings and every target's threat lines. Beside them the floors of copying a page
// model once: the frame's 80 x 25 and a 200 x 60 grid.
#include <benchmark/benchmark.h>

#include "page_copy_floor.hpp"
#include "rules/chart_start.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/chart_view.hpp"

namespace {

using namespace quellmar;

constexpr GridSize chartSize{200, 60};

void drawEachIteration(benchmark::State& state, const StarChartState& chart,
                       const builder::DemoGame& game) {
  CellGrid grid;
  resetGrid(grid, chartSize);
  ChartScratch scratch;
  for (auto _ : state) {
    drawStarChart(grid, chart, *game.result, *game.reference, scratch);
    benchmark::DoNotOptimize(grid.cells.data());
    benchmark::ClobberMemory();
  }
}

template <builder::DemoGame (*Make)()>
void BM_WholeChart(benchmark::State& state) {
  const builder::DemoGame game = Make();
  StarChartState chart = openStarChart(*game.result, *game.reference, true, ChartOpening{});
  chart.view.cursor = starChartMiddle(*game.reference, true);
  chart.view.zoomStep = widestZoomStep;
  drawEachIteration(state, chart, game);
}
BENCHMARK(BM_WholeChart<builder::makeDemoGame>)->Name("chart_200x60_widest_demo");
BENCHMARK(BM_WholeChart<builder::makeFullGame>)->Name("chart_200x60_widest_full_turn");

// Arguments: the zoom step, and what is shown: 1 the rings, 2 the threats, 3 both.
void BM_FullTurnOverlays(benchmark::State& state) {
  const builder::DemoGame game = builder::makeFullGame();
  constexpr std::uint16_t targetAtWarp9 = 9;
  StarChartState chart =
      openStarChart(*game.result, *game.reference, true,
                    ChartOpening{ChartOpenedFrom::targets, 1, 1, 1, targetAtWarp9});
  chart.view.zoomStep = static_cast<int>(state.range(0));  // the cursor on the target
  chart.ringsShown = (state.range(1) & 1) != 0;
  chart.threatsShown = (state.range(1) & 2) != 0;
  drawEachIteration(state, chart, game);
  state.counters["threats"] = static_cast<double>(chart.threats.size());
}
BENCHMARK(BM_FullTurnOverlays)
    ->Name("chart_200x60_full_turn_zoom_overlays")
    ->ArgsProduct({{widestZoomStep, openingZoomStep}, {0, 1, 2, 3}});

void BM_FloorGridCopy(benchmark::State& state) {
  CellGrid from;
  CellGrid to;
  resetGrid(from, chartSize);
  resetGrid(to, chartSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.cells.data());
    std::copy(from.cells.begin(), from.cells.end(), to.cells.begin());
    benchmark::DoNotOptimize(to.cells.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorGridCopy)->Name("floor_copy_200x60_grid");

}  // namespace
