// Loading a full-capacity turn and all reference files, beside merely reading the
// same files into memory: the loader should stay within 1.5 times the plain read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/reference_loaders.hpp"
#include "data/result_loader.hpp"
#include "scratch_directory.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"

namespace {

// These relative names resolve against the current directory, so ensureGame must run before they
// are opened. BM_LoadFullTurn spells out the same nine names itself; a change to one list alone
// would leave the two timings covering different files.
const char* const fileNames[] = {"PLANET.NM",    "XYPLAN.DAT",   "HULLSPEC.DAT",
                                 "BEAMSPEC.DAT", "TORPSPEC.DAT", "ENGSPEC.DAT",
                                 "TRUEHULL.DAT", "RACE.NM",      "full.rst"};

// Written once per run into a fresh directory, which becomes the current one.
struct FullGameDirectory {
  FullGameDirectory() {
    // A local, so the built game is released once its files are written; the benchmarks work from
    // the files alone.
    const quellmar::builder::DemoGame game = quellmar::builder::makeFullGame();
    quellmar::builder::writeGameDirectory(directory.path, *game.result, *game.reference,
                                          game.layout, "full.rst");
  }
  quellmar::bench::ScratchDirectory directory;
};

void ensureGame() {
  // The first call writes the files and later calls do nothing, so either benchmark can run alone
  // or first. Both call it before their timed loop.
  static FullGameDirectory game;
}

// The floor: open, read whole, close; nothing decoded.
void BM_ReadFilesIntoMemory(benchmark::State& state) {
  ensureGame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Starts again each pass, so the loop leaves one pass's total, which is multiplied by the
    // iterations below: 10 passes over 3000 bytes report 30000.
    bytes = 0;
    for (const char* name : fileNames) {
      std::vector<unsigned char> contents(std::filesystem::file_size(name));
      const int fd = ::open(name, O_RDONLY);
      const ssize_t got = ::read(fd, contents.data(), contents.size());
      ::close(fd);
      bytes += static_cast<std::size_t>(got);
      benchmark::DoNotOptimize(contents.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ReadFilesIntoMemory);

void BM_LoadFullTurn(benchmark::State& state) {
  ensureGame();
  // Allocated once outside the loop, so each pass loads over the previous one's data and the
  // allocation is not timed.
  auto reference = std::make_unique<quellmar::ReferenceData>();
  auto result = std::make_unique<quellmar::ResultData>();
  for (auto _ : state) {
    // A value returned means failure. Unlike ||, |= still runs every later loader after one has
    // failed.
    bool failed = quellmar::loadPlanetNames("PLANET.NM", *reference).has_value();
    failed |= quellmar::loadStarChart("XYPLAN.DAT", *reference).has_value();
    failed |= quellmar::loadHullSpecs("HULLSPEC.DAT", *reference).has_value();
    failed |= quellmar::loadBeamSpecs("BEAMSPEC.DAT", *reference).has_value();
    failed |= quellmar::loadTorpSpecs("TORPSPEC.DAT", *reference).has_value();
    failed |= quellmar::loadEngineSpecs("ENGSPEC.DAT", *reference).has_value();
    failed |= quellmar::loadTrueHulls("TRUEHULL.DAT", *reference).has_value();
    failed |= quellmar::loadRaceNames("RACE.NM", *reference).has_value();
    failed |= quellmar::loadResultFile("full.rst", *result).has_value();
    // The ship count also catches a load that reports no error but yields a smaller turn, which
    // would time too little work.
    if (failed || result->shipCount != 500) state.SkipWithError("the full turn did not load");
    benchmark::DoNotOptimize(result.get());
    benchmark::DoNotOptimize(reference.get());
  }
}
BENCHMARK(BM_LoadFullTurn);

}  // namespace
