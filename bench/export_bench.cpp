// The export of a full-capacity turn (500 of every record, 100 messages of 860
// bytes, 100 combat records), with the star chart's 1500 nearest-planet searches
// and without them, beside its floor: the same bytes copied once and streamed out.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "counting_buffer.hpp"
#include "export/export_turn.hpp"
#include "turn_builder/demo_game.hpp"

namespace {

const quellmar::builder::DemoGame& fullGame() {
  static const quellmar::builder::DemoGame game = quellmar::builder::makeFullGame();
  return game;
}

using quellmar::bench::CountingBuffer;

std::string exportText(quellmar::ExportFormat format) {
  const quellmar::StartupSettings settings;
  std::ostringstream out;
  quellmar::writeExport(out, *fullGame().result, *fullGame().reference, settings, format);
  return out.str();
}

void exportFullTurn(benchmark::State& state, quellmar::ExportFormat format, bool useXyplan) {
  quellmar::StartupSettings settings;
  settings.useXyplan = useXyplan;
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    quellmar::writeExport(out, *fullGame().result, *fullGame().reference, settings, format);
    bytes = buffer.count;
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// Floor: the same bytes made by one copy and written to the same stream, no record
// looked at.
void streamSameBytes(benchmark::State& state, quellmar::ExportFormat format) {
  const std::string text = exportText(format);
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::string copy(text);  // the output's bytes written once into fresh memory
    out << copy;
    benchmark::DoNotOptimize(buffer.count);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK_CAPTURE(exportFullTurn, json, quellmar::ExportFormat::json, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportFullTurn, json_ignore, quellmar::ExportFormat::json, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streamSameBytes, json, quellmar::ExportFormat::json)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportFullTurn, ships_csv, quellmar::ExportFormat::shipsCsv, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streamSameBytes, ships_csv, quellmar::ExportFormat::shipsCsv)
    ->Unit(benchmark::kMillisecond);

}  // namespace
