// The floor beside every page benchmark: a page cannot be drawn for less than
// touching its 4000 bytes once. A benchmark program includes this once to get
// the floor in the same run as its figures.
#pragma once

#include <benchmark/benchmark.h>

#include "screen/text_screen.hpp"

namespace quellmar::bench {

inline void BM_FloorPageCopy(benchmark::State& state) {
  TextScreen from;
  TextScreen to;
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.page);
    to.page = from.page;
    benchmark::DoNotOptimize(to.page);
  }
}
BENCHMARK(BM_FloorPageCopy);

}  // namespace quellmar::bench
