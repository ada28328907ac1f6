// The history database: a full-capacity turn (500 of every record, 100 messages, 100
// combat records) added to a database that already holds 100 turns of that game,
// beside the JSON export of the same turn; and the score view read whole over
// those 100 turns of 11 races.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "counting_buffer.hpp"
#include "export/export_turn.hpp"
#include "export/history_database.hpp"
#include "scratch_directory.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/result_file.hpp"

namespace {

using quellmar::bench::CountingBuffer;

constexpr int earlierTurns = 100;

struct History {
  History() {
    quellmar::ResultData& turn = *game.result;
    for (int number = 1; number <= earlierTurns; ++number) {
      turn.turnInfo.turn = static_cast<std::uint16_t>(number);
      const std::string error =
          quellmar::addTurnToHistory(database, turn, *game.reference, settings,
                                     quellmar::builder::buildResultFile(turn))
              .error;
      if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
      }
    }
    turn.turnInfo.turn = earlierTurns + 1;  // the turn the benchmark adds
  }
  quellmar::bench::ScratchDirectory scratch;
  quellmar::builder::DemoGame game = quellmar::builder::makeFullGame();
  quellmar::StartupSettings settings;
  std::string database = (scratch.path / "game.db").string();
};

History& history() {
  static History made;
  return made;
}

// Runs this program's own SQL on the database, or ends the benchmark.
void run(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) std::abort();
  while (sqlite3_step(statement) == SQLITE_ROW) {
  }
  sqlite3_finalize(statement);
}

sqlite3* openDatabase() {
  sqlite3* db = nullptr;
  if (sqlite3_open(history().database.c_str(), &db) != SQLITE_OK) std::abort();
  return db;
}

// Each pass adds turn 101 anew: it is taken out again outside the timing, so every
// pass adds to 100 turns. The commit waits for the disk, as every import does.
void addFullTurn(benchmark::State& state) {
  History& h = history();
  sqlite3* db = openDatabase();
  const std::vector<std::uint8_t> file = quellmar::builder::buildResultFile(*h.game.result);
  for (auto _ : state) {
    const std::string error =
        quellmar::addTurnToHistory(h.database, *h.game.result, *h.game.reference, h.settings, file)
            .error;
    if (!error.empty()) state.SkipWithError(error.c_str());
    state.PauseTiming();
    for (const char* sql :
         {"BEGIN", "DELETE FROM turns WHERE turn = 101", "DELETE FROM ships WHERE turn = 101",
          "DELETE FROM planets WHERE turn = 101", "DELETE FROM starbases WHERE turn = 101",
          "DELETE FROM targets WHERE turn = 101", "DELETE FROM messages WHERE turn = 101",
          "DELETE FROM combat WHERE turn = 101", "DELETE FROM scores WHERE turn = 101",
          "DELETE FROM turnFiles WHERE turn = 101", "COMMIT"})
      run(db, sql);
    state.ResumeTiming();
  }
  sqlite3_close(db);
}

// The same turn as one JSON document, as quellmar-export writes it.
void exportFullTurnJson(benchmark::State& state) {
  History& h = history();
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    quellmar::writeExport(out, *h.game.result, *h.game.reference, h.settings,
                          quellmar::ExportFormat::json);
    benchmark::DoNotOptimize(buffer.count);
  }
}

// Every row of the score view: 11 races in each of the 100 turns.
void readScoreView(benchmark::State& state) {
  sqlite3* db = openDatabase();
  std::int64_t rows = 0;
  for (auto _ : state) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM raceScores ORDER BY race, turn", -1, &statement, nullptr);
    rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_int64(statement, 5));
      ++rows;
    }
    sqlite3_finalize(statement);
  }
  state.counters["rows"] = static_cast<double>(rows);
  sqlite3_close(db);
}

BENCHMARK(addFullTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(exportFullTurnJson)->Unit(benchmark::kMillisecond);
BENCHMARK(readScoreView)->Unit(benchmark::kMicrosecond);

}  // namespace
