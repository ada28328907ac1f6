// The storage page of each demo base drawn into the page model, beside the planet
// and starbase pages of the same record and the floor of copying the page once.
#include <benchmark/benchmark.h>

#include "page_copy_floor.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/views.hpp"

namespace {

using namespace quellmar;

struct Drawing {
  builder::DemoGame game = builder::makeDemoGame();
  StartupSettings settings;
  TextScreen screen;
  Drawing() { setWindow(screen, 3, 13, 78, 24); }
  ViewContext context() { return ViewContext{*game.result, *game.reference, settings, screen}; }
};

template <void (*View)(const ViewContext&, std::uint16_t)>
void BM_Page(benchmark::State& state) {
  Drawing drawing;
  const ViewContext view = drawing.context();
  for (auto _ : state) {
    auto record = static_cast<std::uint16_t>(state.range(0));
    setWindow(drawing.screen, 3, 13, 78, 24);
    View(view, record);
    benchmark::DoNotOptimize(drawing.screen.page);
  }
}
BENCHMARK(BM_Page<showStorageView>)->Name("storage_page")->DenseRange(1, 3);
BENCHMARK(BM_Page<showStarbaseView>)->Name("starbase_page")->Arg(3);
BENCHMARK(BM_Page<showPlanetView>)->Name("planet_page")->Arg(2);

}  // namespace
