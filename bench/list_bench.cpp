// Opening the Ships list of a turn filled to every capacity (500 ships): its table
// built from the field lists, sorted by name and drawn into a 200 x 60 page model;
// then the drawing alone, as each key redraws it. Beside them the floor of copying
// a 200 x 60 grid once.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "rules/list_columns.hpp"
#include "turn_builder/demo_game.hpp"
#include "views/list_view.hpp"

namespace {

using namespace quellmar;

constexpr GridSize listSize{200, 60};
constexpr std::size_t nameColumn = 1;

void BM_OpenShipsListByName(benchmark::State& state) {
  const builder::DemoGame game = builder::makeFullGame();
  const ComputeContext context{*game.reference, true};
  CellGrid grid;
  for (auto _ : state) {
    ListState list =
        openList(section::ships, sectionList(section::ships, *game.result, context), 1);
    list.sortColumn = nameColumn;
    reorderList(list);
    resetGrid(grid, listSize);
    drawList(grid, list, nullptr);
    benchmark::DoNotOptimize(grid.cells.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OpenShipsListByName)->Name("open_ships_list_by_name_200x60_full_turn");

void BM_DrawShipsList(benchmark::State& state) {
  const builder::DemoGame game = builder::makeFullGame();
  const ComputeContext context{*game.reference, true};
  ListState list = openList(section::ships, sectionList(section::ships, *game.result, context), 1);
  CellGrid grid;
  resetGrid(grid, listSize);
  for (auto _ : state) {
    drawList(grid, list, nullptr);
    benchmark::DoNotOptimize(grid.cells.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawShipsList)->Name("draw_ships_list_200x60_full_turn");

void BM_FloorGridCopy(benchmark::State& state) {
  CellGrid from;
  CellGrid to;
  resetGrid(from, listSize);
  resetGrid(to, listSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.cells.data());
    std::copy(from.cells.begin(), from.cells.end(), to.cells.begin());
    benchmark::DoNotOptimize(to.cells.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloorGridCopy)->Name("floor_copy_200x60_grid");

}  // namespace
