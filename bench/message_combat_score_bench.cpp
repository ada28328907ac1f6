// The message, combat and score pages drawn into the page model: the longest demo
// message on its first and last page, every demo combat record, the three score
// pages of a turn filled to every capacity, beside the floor of copying the page.
#include <benchmark/benchmark.h>

#include "page_copy_floor.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/views.hpp"

namespace {

using namespace quellmar;

struct Drawing {
  builder::DemoGame game;
  StartupSettings settings;
  TextScreen screen;
  explicit Drawing(builder::DemoGame made) : game(std::move(made)) {}
  ViewContext context() { return ViewContext{*game.result, *game.reference, settings, screen}; }
};

void BM_MessagePage(benchmark::State& state) {
  Drawing drawing(builder::makeFullGame());  // 860-byte messages
  const ViewContext view = drawing.context();
  for (auto _ : state) {
    std::uint16_t message = 1;
    auto page = static_cast<std::uint16_t>(state.range(0));
    setWindow(drawing.screen, 3, 13, 80, 24);
    showMessageView(view, message, page);
    benchmark::DoNotOptimize(drawing.screen.page);
  }
}
BENCHMARK(BM_MessagePage)->Name("message_page_860_bytes")->Arg(0)->Arg(10);

// A page of one record or page number, drawn again and again from the same game.
template <void (*View)(const ViewContext&, std::uint16_t), builder::DemoGame (*Game)()>
void BM_Page(benchmark::State& state) {
  Drawing drawing(Game());
  const ViewContext view = drawing.context();
  for (auto _ : state) {
    auto number = static_cast<std::uint16_t>(state.range(0));
    setWindow(drawing.screen, 3, 13, 80, 24);
    View(view, number);
    benchmark::DoNotOptimize(drawing.screen.page);
  }
}
BENCHMARK(BM_Page<showCombatView, builder::makeDemoGame>)->Name("combat_page")->DenseRange(1, 5);
// Page 3 adds up 500 planets and 500 ships.
BENCHMARK(BM_Page<showScoreView, builder::makeFullGame>)
    ->Name("score_page_full_turn")
    ->DenseRange(1, 3);

}  // namespace
