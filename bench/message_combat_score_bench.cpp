// The message, combat and score pages drawn into the page model: the longest demo
// message on its first and last page, every demo combat record, the three score
// pages of a turn filled to every capacity, beside the floor of copying the page;
// and the score race opened on 100 turns of 11 races (goal: at most 10 ms).
#include <benchmark/benchmark.h>

#include "page_copy_floor.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/score_race_view.hpp"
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

// What G does once the turns are at hand: each turn's score rows taken, then the
// plot and the legend drawn on a terminal of range(0) x range(1).
void BM_ScoreRaceOpen(benchmark::State& state) {
  std::vector<TurnInfo> kept(100);
  for (std::size_t turn = 0; turn < kept.size(); ++turn) {
    kept[turn].turn = static_cast<std::uint16_t>(turn + 1);
    for (std::size_t race = 0; race < raceCount; ++race) {
      ScoreEntry& entry = kept[turn].scores[race];
      entry.planets = static_cast<std::uint16_t>(10 + turn * (race + 1) % 97);
      entry.bases = static_cast<std::uint16_t>(1 + turn / (race + 2));
      entry.warships = static_cast<std::uint16_t>(turn * 3 % (race + 5) + race);
      entry.freighters = static_cast<std::uint16_t>(race * 7 + turn % 11);
    }
  }
  CellGrid grid;
  resetGrid(grid, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  for (auto _ : state) {
    std::vector<RaceTurn> turns;
    turns.reserve(kept.size());
    for (const TurnInfo& info : kept) turns.push_back(RaceTurn{info.turn, info.scores});
    ScoreRaceView view{turns, RaceQuantity::score, 4, {}, false};
    for (std::size_t race = 0; race < raceCount; ++race) view.names[race] = "Race name";
    drawScoreRace(grid, view);
    benchmark::DoNotOptimize(grid.cells.data());
  }
}
BENCHMARK(BM_ScoreRaceOpen)
    ->Name("score_race_open_100_turns")
    ->Args({80, 25})
    ->Args({200, 60})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
