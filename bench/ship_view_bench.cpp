// One Ships page drawn into the page model with both star chart searches, beside its
// floor: the same page without the searches, one search alone, and a bare pass over
// the star chart that only sums squared distances.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "data/startup_settings.hpp"
#include "rules/location_text.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

struct Bench {
  builder::DemoGame game = builder::makeDemoGame();
  StartupSettings settings;
  TextScreen screen;
  Keyboard keyboard;

  Bench() {
    keyboard.keyWaiting = [] { return false; };
    settings.useXyplan = true;
  }
  ViewContext context() { return ViewContext{*game.result, *game.reference, settings, screen}; }
};

void drawShip(benchmark::State& state, bool useXyplan) {
  Bench bench;
  bench.settings.useXyplan = useXyplan;
  const ViewContext view = bench.context();
  for (auto _ : state) {
    setWindow(bench.screen, 3, 13, 80, 24);
    clearWindow(bench.screen);
    showShipView(view, 1, bench.keyboard.keyWaiting);
    benchmark::DoNotOptimize(bench.screen.page.data());
  }
}

void BM_ShipViewWithBothSearches(benchmark::State& state) {
  drawShip(state, true);
}
BENCHMARK(BM_ShipViewWithBothSearches);

void BM_ShipViewWithoutStarChart(benchmark::State& state) {
  drawShip(state, false);
}
BENCHMARK(BM_ShipViewWithoutStarChart);

void BM_OneLocationText(benchmark::State& state) {
  Bench bench;
  const ShipRecord& ship = bench.game.result->shipRecords[0];
  for (auto _ : state) {
    benchmark::DoNotOptimize(locationText(*bench.game.reference, ship.x, ship.y));
  }
}
BENCHMARK(BM_OneLocationText);

// The least a search can do: read 499 chart entries and compare squared distances.
void BM_FloorOneChartPass(benchmark::State& state) {
  Bench bench;
  const ReferenceData& ref = *bench.game.reference;
  std::int32_t px = 1000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(px);
    std::int64_t best = INT64_MAX;
    for (std::size_t n = 2; n <= ref.starChart.size(); ++n) {
      const std::int64_t dx = ref.starChart[n - 1].x - px;
      const std::int64_t dy = ref.starChart[n - 1].y - px;
      const std::int64_t squared = dx * dx + dy * dy;
      if (squared < best) best = squared;
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_FloorOneChartPass);

}  // namespace
}  // namespace quellmar
