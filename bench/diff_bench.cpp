// Comparing two full-capacity turns (500 of every record, 100 messages, 100 combat
// records) in which every record changed, ships and targets moved, beside loading
// the reference files and the two turns alone, the goal being twice the loading;
// and a turn compared with itself, where nothing changed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "counting_buffer.hpp"
#include "data/result_loader.hpp"
#include "data/turn_loading.hpp"
#include "diff/diff_output.hpp"
#include "diff/diff_run.hpp"
#include "scratch_directory.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace {

// Written once per run into a fresh directory, which becomes the current one.
struct FullPairDirectory {
  FullPairDirectory() {
    quellmar::builder::writeGameDirectory(directory.path, *game.result, *game.reference,
                                          game.layout, "old.rst");
    quellmar::builder::writeFile(directory.path / "new.rst",
                                 quellmar::builder::buildResultFile(*next));
  }
  quellmar::builder::DemoGame game = quellmar::builder::makeFullGame();
  std::unique_ptr<quellmar::ResultData> next = quellmar::builder::makeFullNextTurn(*game.result);
  quellmar::bench::ScratchDirectory directory;
};

const FullPairDirectory& pair() {
  static const FullPairDirectory directory;
  return directory;
}

using quellmar::bench::CountingBuffer;

// The floor: the eight reference files and both turns loaded, nothing compared.
void BM_LoadTwoTurns(benchmark::State& state) {
  pair();
  auto reference = std::make_unique<quellmar::ReferenceData>();
  auto before = std::make_unique<quellmar::ResultData>();
  auto after = std::make_unique<quellmar::ResultData>();
  const quellmar::StartupSettings settings;
  for (auto _ : state) {
    bool failed = quellmar::loadReferenceFiles(settings, *reference).has_value();
    failed |= quellmar::loadResultFile("old.rst", *before).has_value();
    failed |= quellmar::loadResultFile("new.rst", *after).has_value();
    if (failed) state.SkipWithError("the full turns did not load");
    benchmark::DoNotOptimize(before.get());
    benchmark::DoNotOptimize(after.get());
  }
}
BENCHMARK(BM_LoadTwoTurns)->Unit(benchmark::kMicrosecond);

// The whole run as the program makes it: loading, comparing, the report written.
void runWhole(benchmark::State& state, std::vector<std::string> arguments) {
  pair();
  const quellmar::DiffRequest request = quellmar::parseDiffCommandLine(arguments);
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    if (quellmar::runDiff(request, out, err, false) != 0) state.SkipWithError("the run failed");
    bytes = buffer.count;
  }
  state.counters["output_bytes"] = static_cast<double>(bytes);
}

void BM_DiffText(benchmark::State& state) {
  runWhole(state, {"old.rst", "new.rst"});
}
BENCHMARK(BM_DiffText)->Unit(benchmark::kMicrosecond);

void BM_DiffTextWithoutStarChart(benchmark::State& state) {
  runWhole(state, {"old.rst", "new.rst", "ignore"});
}
BENCHMARK(BM_DiffTextWithoutStarChart)->Unit(benchmark::kMicrosecond);

// A turn compared with itself: nothing changed, nothing formed (the warning that
// the old turn is not older goes to the discarded error stream).
void BM_DiffTextNoChange(benchmark::State& state) {
  runWhole(state, {"old.rst", "old.rst"});
}
BENCHMARK(BM_DiffTextNoChange)->Unit(benchmark::kMicrosecond);

void BM_DiffJson(benchmark::State& state) {
  runWhole(state, {"old.rst", "new.rst", "--json"});
}
BENCHMARK(BM_DiffJson)->Unit(benchmark::kMicrosecond);

// The comparison alone, on the turns in memory.
void BM_CompareOnly(benchmark::State& state) {
  const FullPairDirectory& turns = pair();
  const quellmar::StartupSettings settings;
  for (auto _ : state) {
    const quellmar::TurnDiff diff = quellmar::compareTurns(
        {*turns.game.result, *turns.next, *turns.game.reference, settings, "old.rst", "new.rst"});
    benchmark::DoNotOptimize(diff.ships.changed.data());
    std::size_t values = 0;
    for (const quellmar::SectionDiff* section :
         {&diff.ships, &diff.planets, &diff.starbases, &diff.targets, &diff.scores})
      for (const quellmar::ChangedRecord& record : section->changed)
        values += record.changes.size();
    state.counters["changed_values"] = static_cast<double>(values);
  }
}
BENCHMARK(BM_CompareOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
