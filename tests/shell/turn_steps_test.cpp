// < and > in the frame: stepping between the two turns of --since and through a
// longer list of kept turns loaded as they are needed, each section on its record,
// the player line and the marks of the turn shown, and a turn that fails to load.
#include "shell/turn_steps.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screen/colours.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/kept_turns.hpp"
#include "support/screen_reading.hpp"
#include "support/scripted_keyboard.hpp"
#include "turn_builder/demo_game.hpp"

namespace quellmar {
namespace {

struct Stepping : ::testing::Test {
  builder::DemoGame demo = builder::makeDemoGame();
  std::vector<std::unique_ptr<ResultData>> turns = testing::demoTurns(5);
  StartupSettings settings;
  TextScreen screen = browseScreen();
  testing::ScriptedKeyboard keys;
  Keyboard keyboard = keys.keyboard();
  TurnSteps steps;
  BrowsePages pages;
  BrowseState state;
  int loads = 0;

  ViewContext context() { return ViewContext{*turns.back(), *demo.reference, settings, screen}; }

  // --since on turns 37 and 38.
  void since() {
    steps = sinceSteps(std::make_unique<ResultData>(*turns[0]), *turns[1]);
    start();
  }
  // All five kept, the newest given and the rest loaded as needed; `failing` never loads.
  void kept(std::size_t failing = 99) {
    steps = testing::keptSteps(turns, loads, failing);
    start();
  }
  void start() {
    pages.steps = &steps;
    drawSummaryFrame(shownView(context(), &steps));
    pass();
  }
  void pass() { drawBrowsePass(context(), state, pages, keyboard.keyWaiting); }
  void press(char c) {
    keys.press({static_cast<std::uint8_t>(c)});
    ASSERT_TRUE(takeBrowseKey(context(), state, pages, keyboard));
    pass();
  }
  std::size_t loadedNow() const {
    std::size_t loaded = 0;
    for (const StepTurn& turn : steps.turns) loaded += turn.owned != nullptr ? 1u : 0u;
    return loaded;
  }
  bool yellowInTheView() const {
    for (int row = 13; row <= 24; ++row)
      for (int column = 3; column <= 80; ++column)
        if (cellAt(screen, column, row).attribute == attributeOf(colour::yellow, colour::black))
          return true;
    return false;
  }
};

TEST_F(Stepping, SinceStepsToTheOlderTurnAndBackWithItsCountsLineAndMarks) {
  since();
  EXPECT_EQ(screenRow(screen, 3).substr(0, 47), "  Player: Halvek Clans  turn 38 of 37-38  11-23");
  EXPECT_NE(screenRow(screen, 3).find("  since turn 37"), std::string::npos);
  EXPECT_TRUE(yellowInTheView());  // ship 12 moved
  press('<');
  const std::string older = screenRow(screen, 3);
  EXPECT_EQ(older.substr(0, 42), "  Player: Halvek Clans  turn 37 of 37-38  ");
  EXPECT_EQ(older.find("since"), std::string::npos);
  EXPECT_EQ(screenText(screen, 1, 9, 14), "   12 Messages");  // turn 37's twelve
  EXPECT_FALSE(yellowInTheView());
  press('<');  // the first turn: nothing
  EXPECT_EQ(screenRow(screen, 3), older);
  press('>');
  EXPECT_NE(screenRow(screen, 3).find("turn 38 of 37-38"), std::string::npos);
  EXPECT_TRUE(yellowInTheView());
  press('>');  // the last turn: nothing
  EXPECT_NE(screenRow(screen, 3).find("turn 38 of 37-38"), std::string::npos);
}

// Each record of turn 38 stepped to turn 37: the same ship (ID and hull), planet,
// base or target where 37 has it; else a ship or target goes to 37's nearest by
// position (equally near: lowest ID) and a planet or base keeps its number.
TEST_F(Stepping, EachSectionKeepsItsRecordByKeyElseTheNearestOrItsNumber) {
  since();
  const ResultData& newer = *turns[1];
  const ResultData& older = *turns[0];
  int unmatched = 0;
  const auto check = [&](int sectionNumber, std::uint16_t count, auto keyOf, auto sameThing,
                         const auto& newTable, const auto& oldTable, std::uint16_t oldCount,
                         auto elseWhere) {
    for (std::uint16_t record = 1; record <= count; ++record) {
      BrowseState at;
      at.cursor.recordNumber[static_cast<std::size_t>(sectionNumber - 1)] = record;
      ASSERT_TRUE(showTurn(steps, 1));
      ASSERT_TRUE(stepTo(steps, 0, at));
      const std::uint16_t now = recordOf(at.cursor, sectionNumber);
      const auto& mine = newTable[record - 1u];
      bool found = false;
      for (std::uint16_t n = 0; n < oldCount; ++n)
        found = found || (keyOf(oldTable[n]) == keyOf(mine) && sameThing(oldTable[n], mine));
      if (found) {
        EXPECT_EQ(keyOf(oldTable[now - 1u]), keyOf(mine)) << sectionNumber << " " << record;
      } else {
        ++unmatched;
        EXPECT_EQ(now, elseWhere(mine, oldTable, oldCount, record))
            << sectionNumber << " " << record;
      }
    }
  };
  const auto id = [](const auto& r) -> std::uint32_t { return r.id; };
  const auto planet = [](const auto& r) -> std::uint32_t { return r.planetId; };
  const auto hull = [](const auto& a, const auto& b) { return a.hullType == b.hullType; };
  const auto any = [](const auto&, const auto&) { return true; };
  // By brute force: the nearest of all, the lowest ID first among equals.
  const auto nearest = [](const auto& mine, const auto& table, std::uint16_t tableCount,
                          std::uint16_t) -> std::uint16_t {
    std::uint16_t best = 0;
    long long bestDistance = -1;
    for (std::uint16_t n = 0; n < tableCount; ++n) {
      const long long dx = static_cast<long long>(table[n].x) - mine.x;
      const long long dy = static_cast<long long>(table[n].y) - mine.y;
      const long long distance = dx * dx + dy * dy;
      if (bestDistance < 0 || distance < bestDistance ||
          (distance == bestDistance && table[n].id < table[best - 1u].id)) {
        best = static_cast<std::uint16_t>(n + 1);
        bestDistance = distance;
      }
    }
    return best;
  };
  const auto same = [](const auto&, const auto&, std::uint16_t, std::uint16_t record) {
    return record;
  };
  check(section::ships, newer.shipCount, id, hull, newer.shipRecords, older.shipRecords,
        older.shipCount, nearest);
  check(section::planets, newer.planetCount, planet, any, newer.planetRecords, older.planetRecords,
        older.planetCount, same);
  check(section::starbases, newer.starbaseCount, planet, any, newer.starbaseRecords,
        older.starbaseRecords, older.starbaseCount, same);
  check(section::targets, newer.targetCount, id, hull, newer.targetRecords, older.targetRecords,
        older.targetCount, nearest);
  EXPECT_GT(unmatched, 0);  // the demo's turn 38 has records that 37 lacks
  // Messages, combats and scores keep their numbers.
  BrowseState at;
  at.cursor.recordNumber[section::messages - 1] = 2;
  at.cursor.recordNumber[section::scores - 1] = 3;
  ASSERT_TRUE(showTurn(steps, 1));
  ASSERT_TRUE(stepTo(steps, 0, at));
  EXPECT_EQ(recordOf(at.cursor, section::messages), 2);
  EXPECT_EQ(recordOf(at.cursor, section::scores), 3);
}

// Through the loop: < on a ship or target that the turn before lacks shows that
// turn's one nearest to it.
TEST_F(Stepping, LessOnARecordTheOlderTurnLacksShowsTheNearestThere) {
  since();
  const auto onScreen = [&](const std::array<char, 20>& name) {
    std::string text(name.data(), 20);
    text = text.substr(0, text.find_last_not_of(std::string(" \0", 2)) + 1);
    for (int row = 1; row <= 25; ++row)
      if (screenRow(screen, row).find(text) != std::string::npos) return true;
    return false;
  };
  const struct {
    int section;
    std::uint16_t record;  // in turn 38, lacking in 37
    std::uint16_t nearest;
    bool ship;
  } cases[] = {{section::ships, 12, 1, true}, {section::targets, 6, 2, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(stepTo(steps, 1, state));
    state.currentSection = c.section;
    currentRecord(state) = c.record;
    pass();
    const auto& newer = *turns[1];
    const auto& older = *turns[0];
    EXPECT_TRUE(onScreen(c.ship ? newer.shipRecords[c.record - 1u].name
                                : newer.targetRecords[c.record - 1u].name));
    press('<');
    EXPECT_NE(screenRow(screen, 3).find("turn 37 of 37-38"), std::string::npos);
    EXPECT_EQ(currentRecord(state), c.nearest) << c.section;
    EXPECT_TRUE(onScreen(c.ship ? older.shipRecords[c.nearest - 1u].name
                                : older.targetRecords[c.nearest - 1u].name))
        << c.section;
  }
}

// Five kept turns: each step loads at most the one turn it newly needs, only the
// turns a step either way needs stay loaded, and the marks follow the turn shown.
TEST_F(Stepping, KeptTurnsLoadAsNeededAndOnlyWhatAStepNeedsStaysLoaded) {
  kept();
  EXPECT_EQ(loads, 1);  // turn 40, to compare 41 with
  EXPECT_NE(screenRow(screen, 3).find("turn 41 of 37-41"), std::string::npos);
  EXPECT_NE(screenRow(screen, 3).find("since turn 40"), std::string::npos);
  for (int turn = 40; turn >= 37; --turn) {
    const int before = loads;
    press('<');
    EXPECT_NE(screenRow(screen, 3).find("turn " + std::to_string(turn) + " of 37-41"),
              std::string::npos);
    EXPECT_LE(loads - before, 1);
    EXPECT_LE(loadedNow(), 3u);  // the shown turn, the one before it, the one after it
    EXPECT_EQ(
        screenRow(screen, 3).find("since turn " + std::to_string(turn - 1)) != std::string::npos,
        turn > 37);
  }
  for (int turn = 38; turn <= 41; ++turn) press('>');
  EXPECT_NE(screenRow(screen, 3).find("turn 41 of 37-41"), std::string::npos);
  EXPECT_LE(loadedNow(), 2u);  // 39 and 40; 41 was given
  EXPECT_LE(loads, 1 + 4 + 3);
}

// Between keys the turns the next < and > need are loaded, so that no step loads
// one; with a key waiting nothing is loaded; at most four turns are held.
TEST_F(Stepping, TheTurnsTheNextStepsNeedAreLoadedWhileNoKeyWaits) {
  kept();
  const auto idle = [this] { loadAhead(steps, keyboard.keyWaiting); };
  idle();
  EXPECT_EQ(loads, 2);  // 39, which 40 is compared with
  for (int turn = 40; turn >= 37; --turn) {
    const int before = loads;
    press('<');
    EXPECT_EQ(loads, before) << "turn " << turn;
    EXPECT_NE(screenRow(screen, 3).find("turn " + std::to_string(turn) + " of 37-41"),
              std::string::npos);
    idle();
    EXPECT_LE(loadedNow(), 4u);
  }
  const int atTheFirst = loads;
  for (int turn = 38; turn <= 41; ++turn) {
    press('>');
    idle();
  }
  EXPECT_NE(screenRow(screen, 3).find("turn 41 of 37-41"), std::string::npos);
  EXPECT_EQ(loads, atTheFirst + 2);  // 39 and 40 again, let go of while 37 was shown

  // With a key waiting nothing is loaded ahead; it is loaded once none is.
  press('<');
  press('<');  // 39 shown, 38 compared; 37 not loaded
  const int beforeTheKey = loads;
  keys.press({'x'});
  idle();
  EXPECT_EQ(loads, beforeTheKey);
  ASSERT_TRUE(takeBrowseKey(context(), state, pages, keyboard));
  idle();
  EXPECT_EQ(loads, beforeTheKey + 1);
}

// A turn that fails to load ahead is not tried again between keys; the step that
// needs it says why, as without loading ahead.
TEST_F(Stepping, ATurnThatFailsAheadIsLeftForTheStepToReport) {
  kept(1);
  loadAhead(steps, keyboard.keyWaiting);  // 39
  press('<');
  loadAhead(steps, keyboard.keyWaiting);  // 38 fails
  const int tried = loads;
  loadAhead(steps, keyboard.keyWaiting);
  EXPECT_EQ(loads, tried);
  const std::string shown = screenRow(screen, 3);
  press('<');
  EXPECT_EQ(screenRow(screen, 3), shown);
  EXPECT_NE(screenRow(screen, 25).find("turn 38 in game.db"), std::string::npos)
      << screenRow(screen, 25);
}

// A turn whose bytes fail to load: the frame stays on the turn it showed, the
// status row says why until the next key, which then acts as usual.
TEST_F(Stepping, ATurnThatFailsToLoadLeavesTheFrameAndSaysWhy) {
  kept(1);
  press('<');
  const std::string shown = screenRow(screen, 3);
  ASSERT_NE(shown.find("turn 40 of 37-41"), std::string::npos);
  press('<');  // 39 is compared with 38, which fails
  EXPECT_EQ(screenRow(screen, 3), shown);
  EXPECT_NE(screenRow(screen, 25).find("turn 38 in game.db"), std::string::npos)
      << screenRow(screen, 25);
  press('>');
  EXPECT_NE(screenRow(screen, 3).find("turn 41 of 37-41"), std::string::npos);
  EXPECT_EQ(screenRow(screen, 25).find("game.db"), std::string::npos);
}

}  // namespace
}  // namespace quellmar
