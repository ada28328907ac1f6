// The whole star chart drawn into a 200 x 60 page model at the widest zoom step,
// the cursor in the chart's middle: the demo game, and a turn filled to every
// capacity (500 planets, ships and targets on the map). Beside them the floors
// of copying a page model once: the frame's 80 x 25 and a 200 x 60 grid.
#include <benchmark/benchmark.h>

#include "page_copy_floor.hpp"
#include "rules/chart_start.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/chart_view.hpp"

namespace {

using namespace quellmar;

constexpr GridSize chartSize{200, 60};

template <builder::DemoGame (*Make)()>
void BM_WholeChart(benchmark::State& state) {
  const builder::DemoGame game = Make();
  StarChartState chart = openStarChart(*game.result, *game.reference, true, ChartOpening{});
  chart.view.cursor = starChartMiddle(*game.reference, true);
  chart.view.zoomStep = widestZoomStep;
  CellGrid grid;
  resetGrid(grid, chartSize);
  ChartScratch scratch;
  for (auto _ : state) {
    drawStarChart(grid, chart, *game.result, *game.reference, scratch);
    benchmark::DoNotOptimize(grid.cells.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WholeChart<builder::makeDemoGame>)->Name("chart_200x60_widest_demo");
BENCHMARK(BM_WholeChart<builder::makeFullGame>)->Name("chart_200x60_widest_full_turn");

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
