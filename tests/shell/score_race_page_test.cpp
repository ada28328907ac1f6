// The score race in the browse loop on the demo game, with scripted keys and a
// display that keeps every frame presented: one turn as bars, the two turns of
// --since as lines, what Left and Right plot, the legend, plain ASCII, and
// closing back to the frame as it was.
#include "shell/score_race_page.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/score_table.hpp"
#include "screen/colours.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "shell/turn_steps.hpp"
#include "support/recorded_frames.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

using testing::typed;

// How many cells of a frame hold `character` in `foreground`.
int countOf(const testing::RecordedFrame& frame, std::uint8_t character, int foreground) {
  int found = 0;
  for (const Cell& cell : frame.cells)
    if (cell.character == character && (cell.attribute & 0x0F) == foreground) ++found;
  return found;
}

constexpr int esc = typed('\x1b');

struct ScoreRaceBrowse : ::testing::Test {
  builder::DemoGame demo = builder::makeDemoGame();
  std::unique_ptr<ResultData> next = builder::makeNextDemoTurn(*demo.result);
  StartupSettings settings;
  TextScreen screen = browseScreen();
  testing::ScriptedKeyboard keys;
  Keyboard keyboard = keys.keyboard();
  GridSize size{80, 25};
  bool plain = false;
  std::vector<testing::RecordedFrame> frames;

  void press(std::initializer_list<int> codes) { testing::pressKeys(keys, codes); }

  // The demo's turn alone, or with `since` its next turn after it.
  void browse(bool since) {
    Display display = testing::recordingDisplay(frames, size);
    display.plainGlyphs = plain;
    const ViewContext view{since ? *next : *demo.result, *demo.reference, settings, screen};
    BrowsePages pages;
    TurnSteps steps;
    if (since) {
      steps = sinceSteps(std::make_unique<ResultData>(*demo.result), *next);
      pages.steps = &steps;
    }
    drawSummaryFrame(shownView(view, pages.steps));
    runBrowseLoop(view, keyboard, display, std::move(pages));
    EXPECT_TRUE(keys.keys.empty());
  }
};

TEST_F(ScoreRaceBrowse, OneTurnIsABarARaceAndQClosesBackToTheFrame) {
  press({typed('G'), scan::right, typed('q'), esc});
  browse(false);
  ASSERT_EQ(frames.size(), 4u);
  const testing::RecordedFrame& race = frames[1];
  const std::string turn = std::to_string(demo.result->turnInfo.turn);
  EXPECT_EQ(race.row(1), " Score race: score in turn " + turn);
  EXPECT_EQ(race.row(2).substr(44), "Rk   Race              Score  Change");
  // The legend by rank, the leader first, with its score and no change.
  const std::uint16_t leader = scoreRanking(demo.result->turnInfo)[0];
  const std::string score = std::to_string(raceScore(demo.result->turnInfo.scores[leader - 1u]));
  EXPECT_EQ(race.row(3).substr(44, 2), " 1");
  EXPECT_EQ(race.row(3).substr(44 + 36 - 8 - score.size(), score.size()), score);
  // Bars of blocks, the player's own in white.
  EXPECT_GT(countOf(race, 0xDB, colour::white), 0);  // the player's own bar
  EXPECT_EQ(race.row(25).substr(0, 15), " \x1B \x1A score  pla");
  EXPECT_EQ(race.at(7, 25).attribute, colour::yellow + 16 * colour::green);  // score chosen
  EXPECT_EQ(frames[2].row(1), " Score race: planets in turn " + turn);
  EXPECT_TRUE(frames[3].cells == frames[0].cells);  // q: the frame as it was
}

TEST_F(ScoreRaceBrowse, TheTurnsOfSinceAreLinesWithTheChangeSinceTheTurnBefore) {
  size = {200, 60};
  press({typed('g'), scan::left, esc, esc});
  browse(true);
  ASSERT_EQ(frames.size(), 4u);
  const testing::RecordedFrame& race = frames[1];
  ASSERT_EQ(race.size, (GridSize{200, 60}));
  EXPECT_EQ(race.row(1), " Score race: score by turn, turns 37 to 38");
  // Turn 37 at the turn axis' left end, 38 at its right end, under the axis row.
  EXPECT_EQ(race.row(59).substr(8, 2), "37");
  EXPECT_EQ(race.row(59).substr(160, 3), " 38");
  // Each race's two points are joined by dots; the player's are white.
  EXPECT_GT(countOf(race, 0xFA, colour::white), 100);
  // The player's legend row on blue, its change since turn 37 at its end.
  const int player = demo.result->turnInfo.player;
  const std::string name = "Halvek Clans";
  int own = 0;
  for (int r = 3; r <= 13; ++r)
    if (race.row(r).find(name) != std::string::npos) own = r;
  ASSERT_GT(own, 0) << "player " << player;
  EXPECT_EQ(race.at(170, own).attribute, colour::white + 16 * colour::blue);
  EXPECT_EQ(race.row(own).substr(race.row(own).size() - 3), "+10");
  EXPECT_EQ(frames[2].row(1), " Score race: freighters by turn, turns 37 to 38");  // round
  EXPECT_TRUE(frames[3].cells == frames[0].cells);
}

TEST_F(ScoreRaceBrowse, KeptTurnsAreReadOnceARunAndOneThatCannotBeIsLeftOut) {
  // Four kept turns, the first two only loadable on asking, the second not at all;
  // the last two given.
  TurnSteps steps;
  for (std::uint16_t turn = 35; turn <= 36; ++turn)
    steps.turns.push_back({turn, nullptr, {}, false});
  steps.turns.push_back({37, demo.result.get(), {}, true});
  steps.turns.push_back({38, next.get(), {}, true});
  int loads = 0;
  steps.load = [&](std::size_t index, ResultData& into) -> LoadStatus {
    ++loads;
    if (index == 1) return LoadError{LoadFailure::readFailed, "game.db", "damaged", 0};
    into = *demo.result;
    into.turnInfo.turn = 35;
    return {};
  };
  showTurn(steps, 3);
  const ViewContext view{*next, *demo.reference, settings, screen};
  BrowsePages pages;
  pages.steps = &steps;
  press({typed('G'), esc, typed('G'), esc, esc});
  Display display = testing::recordingDisplay(frames, size);
  drawSummaryFrame(shownView(view, pages.steps));
  runBrowseLoop(view, keyboard, display, std::move(pages));
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames[1].row(1), " Score race: score by turn, turns 35 to 38");
  EXPECT_TRUE(frames[3].cells == frames[1].cells);
  EXPECT_EQ(loads, 2);  // turns 35 and 36 once each, on the first opening
}

TEST_F(ScoreRaceBrowse, WithoutUtf8EveryCellIsPlainAscii) {
  plain = true;
  press({typed('G'), esc, typed('G'), scan::right, scan::right, esc, esc});
  browse(true);
  for (const std::size_t shown : {1u, 3u, 4u, 5u}) {
    for (const Cell& cell : frames[shown].cells) {
      ASSERT_GE(cell.character, 0x20) << shown;
      ASSERT_LT(cell.character, 0x7F) << shown;
    }
  }
}

}  // namespace
}  // namespace quellmar
