// What --history costs the viewer, on a database of 1,100 full-capacity turns (11
// players, 100 turns each, every file kept): the real binary's start to its first
// frame beside the bare curses program's (the floor) and the viewer on the same
// turn without --history; < (a kept turn loaded from its file) beside Right, each
// from the press to its frame's last byte, with the viewer's processor time; H for
// a planet present in all 100 of the player's turns, and G (the score race over
// the 100 kept turns, goal: at most 10 ms) and the star chart's H overlay, in
// memory with the database as the viewer reads it; and the peak resident memory with and without
// --history, beside the bare curses program's. QUELLMAR_BENCH_HISTORY_TURNS sets the turns a player
// (100 by default); QUELLMAR_BENCH_HISTORY_DIR keeps the database for the next run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/history_database.hpp"
#include "pty_program.hpp"
#include "rules/sections.hpp"
#include "shell/program_pages.hpp"
#include "shell/record_history.hpp"
#include "shell/startup.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace {

using namespace quellmar;
using Clock = std::chrono::steady_clock;

constexpr int players = 11;
constexpr int player = 4;  // the full game's

int turnsEach() {
  const char* asked = std::getenv("QUELLMAR_BENCH_HISTORY_TURNS");
  return asked != nullptr ? std::max(2, std::atoi(asked)) : 100;
}

// The directory QUELLMAR_BENCH_HISTORY_DIR names, kept for the next run (the import
// of 1,100 turns takes minutes), or one removed at the end.
std::string gameDirectory(const builder::DemoGame& full) {
  const char* kept = std::getenv("QUELLMAR_BENCH_HISTORY_DIR");
  if (kept == nullptr) return bench::writtenDirectory(full);
  std::filesystem::create_directories(kept);
  builder::writeGameDirectory(kept, *full.result, *full.reference, full.layout);
  return kept;
}

// The full game's directory with game.db and turn.rst, the player's newest turn.
struct Game {
  builder::DemoGame full = builder::makeFullGame();
  std::string directory = gameDirectory(full);
  Game() {
    if (std::filesystem::exists(directory + "/turn.rst")) return;  // kept from a run before
    const std::unique_ptr<ResultData> changed = builder::makeFullNextTurn(*full.result);
    const std::string database = directory + "/game.db";
    const StartupSettings settings;
    for (int turn = 1; turn <= turnsEach(); ++turn) {
      for (int race = 1; race <= players; ++race) {
        ResultData& result = turn % 2 == 0 ? *changed : *full.result;
        result.turnInfo.turn = static_cast<std::uint16_t>(turn);
        result.turnInfo.player = static_cast<std::uint16_t>(race);
        const std::vector<std::uint8_t> bytes = builder::buildResultFile(result);
        const std::string error =
            addTurnToHistory(database, result, *full.reference, settings, bytes).error;
        if (!error.empty()) {
          std::fprintf(stderr, "%s\n", error.c_str());
          std::abort();
        }
        if (race == player && turn == turnsEach())
          builder::writeFile(std::filesystem::path(directory) / "turn.rst", bytes);
      }
    }
  }
};

const Game& game() {
  static const Game made;
  return made;
}

void measureStart(benchmark::State& state, const char* program,
                  const std::vector<std::string>& arguments) {
  game();
  bench::measureFirstFrames(state, program, game().directory, arguments);
}

void BM_FirstFrameFloorBareCurses(benchmark::State& state) {
  measureStart(state, QUELLMAR_BARE_CURSES, {});
}
BENCHMARK(BM_FirstFrameFloorBareCurses)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

void BM_FirstFrameWithoutHistory(benchmark::State& state) {
  measureStart(state, QUELLMAR_BINARY, {"turn.rst"});
}
BENCHMARK(BM_FirstFrameWithoutHistory)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

void BM_FirstFrameWithHistory(benchmark::State& state) {
  measureStart(state, QUELLMAR_BINARY, {"--history", "game.db", "turn.rst"});
}
BENCHMARK(BM_FirstFrameWithHistory)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// One key's answer: the time from the press to the last byte of its frame (the
// manual time), and the viewer's processor time from the press until it is quiet
// again, the turns it loads ahead between keys included (`viewer_cpu_ms`).
void measureKey(benchmark::State& state, const char* key, const char* back) {
  game();
  bench::PtyProgram started;
  bench::secondsToFirstFrame(QUELLMAR_BINARY, game().directory,
                             {"--history", "game.db", "turn.rst"}, started);
  int pressed = 0;
  double processor = 0;
  for (auto _ : state) {
    // Within the turns: after as many steps back as there are turns, forward again.
    const bool forward = back != nullptr && (pressed / (turnsEach() - 1)) % 2 == 1;
    const double before = bench::cpuMilliseconds(started.pid);
    const Clock::time_point press = Clock::now();
    [[maybe_unused]] auto written = write(started.fd, forward ? back : key, 1);
    const Clock::time_point last = bench::lastByteTime(started.fd, press);
    state.SetIterationTime(std::chrono::duration<double>(last - press).count());
    processor += bench::cpuMilliseconds(started.pid) - before;
    ++pressed;
  }
  state.counters["viewer_cpu_ms"] = processor / std::max(1, pressed);
  bench::stopInPty(started);
}

void BM_RightKey(benchmark::State& state) {
  measureKey(state, "\x1b[C", nullptr);
}
BENCHMARK(BM_RightKey)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_TurnBeforeKey(benchmark::State& state) {
  measureKey(state, "<", ">");
}
BENCHMARK(BM_TurnBeforeKey)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// The viewer's start-up with --history on the game, as the program makes it, and
// the view its pages are given; no turn when it failed (the benchmark then says why).
struct StartedWithHistory {
  StartupOutcome outcome;
  TextScreen screen;
  std::unique_ptr<ViewContext> view;

  explicit StartedWithHistory(benchmark::State& state) {
    game();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(game().directory);
    std::ostringstream out, err;
    outcome = runStartup({"--history", "game.db", "turn.rst"}, out, err);
    std::filesystem::current_path(previous);
    if (!outcome.turn || !outcome.steps) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    const ViewContext base{outcome.turn->result, outcome.turn->reference, outcome.turn->settings,
                           screen};
    view = std::make_unique<ViewContext>(shownView(base, outcome.steps.get()));
  }
};

// Side by side: sections_only:1 reads only the sections a page needs from each
// kept file, as the viewer does; sections_only:0 loads each kept turn whole.
void readAs(benchmark::State& state, StartedWithHistory& started) {
  if (state.range(0) == 0) started.outcome.steps->loadSections = {};
}

// The pages of such a start-up, with its kept turns read as `readAs` says.
struct PagesWithHistory : StartedWithHistory {
  BrowsePages pages;
  BrowseState browse;
  explicit PagesWithHistory(benchmark::State& state) : StartedWithHistory(state) {
    if (!view) return;
    readAs(state, *this);
    pages.steps = outcome.steps.get();
  }
};

// H's work for the first planet, present in every one of the player's turns.
void BM_HistoryPageOfAPlanet(benchmark::State& state) {
  StartedWithHistory started(state);
  if (!started.view) return;
  readAs(state, started);
  const ViewContext& view = *started.view;
  std::size_t rows = 0;
  for (auto _ : state) {
    const RecordHistory history =
        recordHistory(view, started.outcome.steps.get(), section::planets, 1);
    rows = history.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_HistoryPageOfAPlanet)
    ->ArgName("sections_only")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// G's work on its first opening: every kept turn's scores read, then the page
// drawn at 80 x 25.
void BM_ScoreRaceOpen(benchmark::State& state) {
  PagesWithHistory started(state);
  if (!started.view) return;
  const ViewContext& view = *started.view;
  BrowsePages& pages = started.pages;
  BrowseState& browse = started.browse;
  CellGrid grid;
  resetGrid(grid, GridSize{});
  for (auto _ : state) {
    pages.scoreRaceState = {};  // the first opening, which reads every kept turn
    pages.scoreRace.open(view, browse, pages);
    pages.scoreRace.draw(PageDrawing{view, browse, pages, {}, &grid});
    benchmark::DoNotOptimize(grid.cells.data());
  }
  state.counters["turns"] = static_cast<double>(pages.scoreRaceState.turns.size());
}
BENCHMARK(BM_ScoreRaceOpen)
    ->ArgName("sections_only")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// H on the star chart, opened on the current ship: every kept turn before the one
// on show read for its ships and targets, the tracks and last-seen targets made.
void BM_ChartHistoryRead(benchmark::State& state) {
  PagesWithHistory started(state);
  if (!started.view) return;
  BrowsePages& pages = started.pages;
  for (auto _ : state) {
    pages.chart.open(*started.view, started.browse, pages);  // afresh: H reads again
    pages.chart.answer(*started.view, started.browse, pages, Key{false, 'H'});
    benchmark::DoNotOptimize(pages.chartState.chart.history.tracks.data());
  }
  state.counters["tracks"] = static_cast<double>(pages.chartState.chart.history.tracks.size());
  state.counters["last_seen"] = static_cast<double>(pages.chartState.chart.history.lastSeen.size());
}
BENCHMARK(BM_ChartHistoryRead)
    ->ArgName("sections_only")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// What the process keeps resident, once it is quiet: its peak, and now its own
// memory (anonymous) and the pages of its program and libraries (file).
struct Resident {
  double peak = 0, anonymous = 0, file = 0;
};

Resident residentKib(pid_t pid) {
  Resident resident;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    const auto value = [&line](std::size_t at) { return std::stod(line.substr(at)); };
    if (line.rfind("VmHWM:", 0) == 0) resident.peak = value(6);
    if (line.rfind("RssAnon:", 0) == 0) resident.anonymous = value(8);
    if (line.rfind("RssFile:", 0) == 0) resident.file = value(8);
  }
  return resident;
}

// The least of the runs, as pages mapped in ahead make a run vary: taken once the
// first frame is out and the program is quiet, so that what it loads between keys
// is in it.
Resident leastResident(const char* program, const std::vector<std::string>& arguments, int runs) {
  Resident least;
  for (int run = 0; run < runs; ++run) {
    bench::PtyProgram started;
    bench::secondsToFirstFrame(program, game().directory, arguments, started);
    const Resident resident = residentKib(started.pid);
    if (least.peak == 0 || resident.peak < least.peak) least = resident;
    bench::stopInPty(started);
  }
  return least;
}

void BM_PeakResidentWithAndWithoutHistory(benchmark::State& state) {
  game();
  Resident bare, without, with;
  for (auto _ : state) {
    bare = leastResident(QUELLMAR_BARE_CURSES, {}, 5);
    without = leastResident(QUELLMAR_BINARY, {"turn.rst"}, 5);
    with = leastResident(QUELLMAR_BINARY, {"--history", "game.db", "turn.rst"}, 5);
  }
  state.counters["bare_curses_kib"] = bare.peak;
  state.counters["without_kib"] = without.peak;
  state.counters["with_history_kib"] = with.peak;
  state.counters["more_kib"] = with.peak - without.peak;
  state.counters["more_anonymous_kib"] = with.anonymous - without.anonymous;
  state.counters["more_file_kib"] = with.file - without.file;
  state.counters["without_over_bare_kib"] = without.peak - bare.peak;
}
BENCHMARK(BM_PeakResidentWithAndWithoutHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
