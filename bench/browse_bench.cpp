// One pass of the browse loop into the page model on the demo game, beside the
// floor of merely copying a page, and the frame drawn once.
#include <benchmark/benchmark.h>

#include "page_copy_floor.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "turn_builder/demo_game.hpp"

namespace {

using namespace quellmar;

struct Browsing {
  builder::DemoGame game = builder::makeDemoGame();
  StartupSettings settings;
  TextScreen screen = browseScreen();  // as the program browses
  Keyboard keyboard;
  Browsing() {
    settings.useXyplan = false;  // no star chart searches: a pass, not a search
    keyboard.keyWaiting = [] { return false; };
    keyboard.waitForKey = []() -> std::uint8_t { return escapeKey; };
  }
  ViewContext context() { return ViewContext{*game.result, *game.reference, settings, screen}; }
};

void BM_BrowsePassPerSection(benchmark::State& state) {
  Browsing browsing;
  const ViewContext view = browsing.context();
  drawSummaryFrame(view);
  BrowseState browse;
  const BrowsePages pages{};
  browse.currentSection = static_cast<int>(state.range(0));
  for (auto _ : state) {
    drawBrowsePass(view, browse, pages, browsing.keyboard.keyWaiting);
    benchmark::DoNotOptimize(browsing.screen.page);
  }
}
BENCHMARK(BM_BrowsePassPerSection)->DenseRange(1, 7);

void BM_SummaryFrame(benchmark::State& state) {
  Browsing browsing;
  const ViewContext view = browsing.context();
  for (auto _ : state) {
    browsing.screen = TextScreen{};
    drawSummaryFrame(view);
    benchmark::DoNotOptimize(browsing.screen.page);
  }
}
BENCHMARK(BM_SummaryFrame);

}  // namespace
