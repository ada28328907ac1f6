// The whole star chart drawn into a 200 x 60 page model at the widest zoom step,
// the cursor in the chart's middle: the demo game, and a turn filled to every
// capacity (500 planets, ships and targets on the map). On the full turn, opened
// on a target at warp 9 with the cursor on it, at the widest and the opening zoom step: without and
// with its reach rings and every target's threat lines. The history overlay on 100
// kept full turns: read, and drawn beside the chart without it. Beside them the
// floors of copying a page model once: the frame's 80 x 25 and a 200 x 60 grid.
#include <benchmark/benchmark.h>

#include <memory>

#include "page_copy_floor.hpp"
#include "rules/chart_history.hpp"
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

// The full turn with 100 kept turns before it, its 250 own ships a step east each
// turn and half its targets out of sight now: the history overlay read (every
// kept turn fed in) and the chart drawn without it (0) and with it (1), at the
// widest step and at 4 light years a column.
struct KeptHistory {
  builder::DemoGame game = builder::makeFullGame();
  ChartHistory history;
  KeptHistory() {
    // Ship IDs are shared by own ships and targets: half of them each.
    ResultData& shown = *game.result;
    shown.shipCount = 250;
    for (std::size_t t = 0; t < shown.targetCount; ++t) {
      shown.targetRecords[t].id = static_cast<std::uint16_t>(251 + t % 250);
    }
    const auto seen = std::make_unique<ResultData>(shown);
    for (std::size_t t = 0; t < shown.targetCount; t += 2) {
      shown.targetRecords[t].id = 0;  // no longer in sight
    }
    history = readHistory(*seen, shown);
  }
  static ChartHistory readHistory(const ResultData& kept, const ResultData& shown) {
    auto sightings = std::make_unique<ChartSightings>();
    auto turn = std::make_unique<ResultData>(kept);
    for (std::uint16_t t = 1; t <= 100; ++t) {
      for (std::size_t s = 0; s < turn->shipCount; ++s)
        turn->shipRecords[s].x = static_cast<std::uint16_t>(1000 + 3 * t);
      addKeptTurn(*sightings, t, *turn);
    }
    return chartHistory(*sightings, 101, shown);
  }
};

void BM_ReadChartHistory(benchmark::State& state) {
  const builder::DemoGame game = builder::makeFullGame();
  for (auto _ : state) {
    benchmark::DoNotOptimize(KeptHistory::readHistory(*game.result, *game.result));
  }
}
BENCHMARK(BM_ReadChartHistory)
    ->Name("chart_history_read_100_kept_full_turns")
    ->Unit(benchmark::kMillisecond);

void BM_ChartHistoryOverlay(benchmark::State& state) {
  const KeptHistory kept;
  StarChartState chart =
      openStarChart(*kept.game.result, *kept.game.reference, true, ChartOpening{});
  chart.view.cursor = starChartMiddle(*kept.game.reference, true);
  chart.view.zoomStep = static_cast<int>(state.range(0));
  chart.history = kept.history;
  showChartHistory(chart, state.range(1) != 0);
  drawEachIteration(state, chart, kept.game);
  state.counters["tracks"] = static_cast<double>(chart.history.tracks.size());
  state.counters["last_seen"] = static_cast<double>(chart.history.lastSeen.size());
}
BENCHMARK(BM_ChartHistoryOverlay)
    ->Name("chart_200x60_history_100_kept_full_turns_zoom_shown")
    ->ArgsProduct({{widestZoomStep, openingZoomStep}, {0, 1}});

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
