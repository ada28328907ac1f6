// H: a record's history through the demo's five kept turns, on the page model: a
// row per turn, newest first, its list values, changes since the row below in
// yellow; a ship ID taken by another hull ends the history, a target out of sight
// says so; Enter shows that turn with that record, Esc closes; no history outside
// the four record sections.
#include "shell/record_history.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screen/colours.hpp"
#include "screen/grid_text.hpp"
#include "screen/keyboard.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/kept_turns.hpp"
#include "support/recorded_frames.hpp"
#include "support/screen_reading.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

constexpr auto character = testing::typed;

struct History : ::testing::Test {
  builder::DemoGame demo = builder::makeDemoGame();
  std::vector<std::unique_ptr<ResultData>> turns = testing::demoTurns(5);
  StartupSettings settings;
  TextScreen screen = browseScreen();
  testing::ScriptedKeyboard keys;
  Keyboard keyboard = keys.keyboard();
  int loads = 0;
  TurnSteps steps = testing::keptSteps(turns, loads);
  BrowsePages pages;
  GridSize size{100, 30};
  std::vector<CellGrid> frames;

  History() { pages.steps = &steps; }

  ViewContext context() { return ViewContext{*turns.back(), *demo.reference, settings, screen}; }
  ViewContext shown() { return shownView(context(), &steps); }

  template <typename Record, std::size_t capacity>
  static std::uint16_t numberOf(const std::array<Record, capacity>& table, std::size_t count,
                                std::uint32_t key) {
    for (std::size_t n = 0; n < count; ++n) {
      if constexpr (requires { table[n].id; }) {
        if (table[n].id == key) return static_cast<std::uint16_t>(n + 1);
      } else if (table[n].planetId == key) {
        return static_cast<std::uint16_t>(n + 1);
      }
    }
    return 0;
  }

  std::vector<int> turnsOf(const RecordHistory& history) {
    std::vector<int> numbers;
    for (const RecordHistoryRow& row : history.rows) numbers.push_back(row.turn);
    return numbers;
  }
  std::size_t column(const RecordHistory& history, std::string_view field) {
    for (std::size_t c = 0; c < history.columns.size(); ++c)
      if (history.columns[c].field == field) return c;
    ADD_FAILURE() << field;
    return 0;
  }

  void browse(std::initializer_list<int> codes, int section, std::uint16_t record) {
    testing::pressKeys(keys, codes);
    const Display display = testing::recordingDisplay(frames, size);
    drawSummaryFrame(shown());
    BrowseState state;
    state.currentSection = section;
    state.cursor.recordNumber[static_cast<std::size_t>(section - 1)] = record;
    do {
      state.terminalSize = displaySize(display);
      drawBrowsePass(context(), state, pages, keyboard.keyWaiting);
      presentBrowsePass(context(), state, display);
    } while (!keys.keys.empty() && takeBrowseKey(context(), state, pages, keyboard));
    last = state;
  }
  BrowseState last;
};

TEST_F(History, APlanetRowByTurnNewestFirstWithItsChangesSinceTheRowBelow) {
  const ResultData& newest = *turns.back();
  const std::uint16_t record = numberOf(newest.planetRecords, newest.planetCount, 17);
  ASSERT_GT(record, 0);
  const RecordHistory history = recordHistory(shown(), &steps, section::planets, record);
  EXPECT_EQ(turnsOf(history), (std::vector<int>{41, 40, 39, 38, 37}));
  EXPECT_EQ(history.name.rfind("Planet 17 Fenmarka", 0), 0u) << history.name;
  const std::size_t colonists = column(history, "colonists");
  const std::size_t temperature = column(history, "temperature");
  for (std::size_t r = 0; r < history.rows.size(); ++r) {
    const RecordHistoryRow& row = history.rows[r];
    ASSERT_EQ(row.cells.size(), history.columns.size());
    EXPECT_EQ(row.changed[colonists], r + 1 < history.rows.size()) << row.turn;  // grew each turn
    EXPECT_FALSE(row.changed[temperature]) << row.turn;
  }
  EXPECT_EQ(history.rows[4].cells[colonists].text, "5230");
  EXPECT_EQ(history.rows[3].cells[colonists].text, "5600");
  EXPECT_TRUE(history.failure.empty());
}

// Ship 90 is another hull from turn 38 on: its history begins there. Target 227 is
// out of sight after turn 37: its rows say so.
TEST_F(History, AnotherHullStartsANewHistoryAndAnAbsentTurnSaysSo) {
  const ResultData& newest = *turns.back();
  const std::uint16_t ship = numberOf(newest.shipRecords, newest.shipCount, 90);
  ASSERT_GT(ship, 0);
  EXPECT_EQ(turnsOf(recordHistory(shown(), &steps, section::ships, ship)),
            (std::vector<int>{41, 40, 39, 38}));

  ASSERT_TRUE(showTurn(steps, 0));
  const ResultData& oldest = *turns.front();
  const std::uint16_t target = numberOf(oldest.targetRecords, oldest.targetCount, 227);
  ASSERT_GT(target, 0);
  const RecordHistory sighted = recordHistory(shown(), &steps, section::targets, target);
  EXPECT_EQ(turnsOf(sighted), (std::vector<int>{41, 40, 39, 38, 37}));
  for (std::size_t r = 0; r < 4; ++r) {
    EXPECT_EQ(sighted.rows[r].record, 0) << sighted.rows[r].turn;
    EXPECT_TRUE(sighted.rows[r].cells.empty());
  }
  EXPECT_EQ(sighted.rows[4].record, target);
}

// Two ships of one ID are followed as the marks pair them, in file order: H on the
// second follows the second of that ID in every turn (from turn 40, where it comes
// with the hull it keeps), the first the first.
TEST_F(History, TwoShipsOfOneIdAreEachFollowedByItsPlaceAmongThem) {
  std::uint16_t warp = 4;
  for (std::size_t index = 2; index < turns.size(); ++index) {
    ResultData& turn = *turns[index];
    const std::uint16_t first = numberOf(turn.shipRecords, turn.shipCount, 12);
    ASSERT_GT(first, 0);
    ShipRecord second = turn.shipRecords[first - 1u];
    second.name = builder::chars<20>("Second Lantern");
    second.warp = warp++;
    if (index == 2) second.hullType = static_cast<std::uint16_t>(second.hullType + 1);
    turn.shipRecords[turn.shipCount++] = second;
  }
  steps = testing::keptSteps(turns, loads);
  const ResultData& newest = *turns.back();
  const std::uint16_t first = numberOf(newest.shipRecords, newest.shipCount, 12);
  const RecordHistory original = recordHistory(shown(), &steps, section::ships, first);
  const RecordHistory copy = recordHistory(shown(), &steps, section::ships, newest.shipCount);
  EXPECT_EQ(turnsOf(original), (std::vector<int>{41, 40, 39, 38, 37}));
  EXPECT_EQ(turnsOf(copy), (std::vector<int>{41, 40}));
  const std::size_t name = column(copy, "name");
  const std::size_t speed = column(copy, "warp");
  for (const RecordHistoryRow& row : original.rows) {
    ASSERT_EQ(row.cells.size(), original.columns.size()) << row.turn;
    EXPECT_EQ(row.cells[name].text, "Brass Lantern") << row.turn;
  }
  ASSERT_EQ(copy.rows.size(), 2u);
  for (const RecordHistoryRow& row : copy.rows) {
    ASSERT_EQ(row.cells.size(), copy.columns.size()) << row.turn;
    EXPECT_EQ(row.cells[name].text, "Second Lantern") << row.turn;
  }
  EXPECT_EQ(copy.rows[0].record, newest.shipCount);
  EXPECT_TRUE(copy.rows[0].changed[speed]);  // 6 in turn 41, 5 in turn 40
  EXPECT_FALSE(copy.rows[0].changed[name]);
}

// In the loop: H draws the page on the whole terminal, Down and Enter show turn 40
// with the same planet, H there and Esc bring the frame back as it was.
TEST_F(History, HOpensThePageAndEnterShowsThatTurnWithTheRecord) {
  const ResultData& newest = *turns.back();
  const std::uint16_t record = numberOf(newest.planetRecords, newest.planetCount, 17);
  browse({character('H'), 80 /* Down */, character('\r'), character('H'), character('\x1b')},
         section::planets, record);
  ASSERT_EQ(frames.size(), 6u);
  const CellGrid& page = frames[1];
  EXPECT_EQ(page.size.width, 100);
  EXPECT_EQ(gridRowText(page, 1).substr(0, 5), " Turn");
  EXPECT_EQ(gridRowText(page, 2).substr(0, 5), "   41");
  EXPECT_EQ(gridRowText(page, 6).substr(0, 5), "   37");
  EXPECT_NE(gridRowText(page, 30).find("Planet 17 Fenmarka"), std::string::npos);
  EXPECT_EQ(gridCell(page, 1, 2).attribute, colour::white + 16 * colour::red);  // the cursor
  bool yellow = false;
  for (int c = 1; c <= 100; ++c)
    yellow = yellow || gridCell(page, c, 3).attribute == colour::yellow;
  EXPECT_TRUE(yellow);  // turn 40's colonists grew since 39
  EXPECT_EQ(gridCell(frames[2], 1, 3).attribute, colour::white + 16 * colour::red);

  // Enter: the frame on turn 40, the same planet, the player line saying so.
  const CellGrid& frame = frames[3];
  EXPECT_NE(gridRowText(frame, 3).find("turn 40 of 37-41"), std::string::npos);
  EXPECT_EQ(last.currentSection, section::planets);
  const ResultData& turn40 = *turns[3];
  EXPECT_EQ(recordOf(last.cursor, section::planets),
            numberOf(turn40.planetRecords, turn40.planetCount, 17));
  EXPECT_EQ(gridCell(frames[4], 1, 3).attribute, colour::white + 16 * colour::red);
  EXPECT_NE(gridRowText(frames[5], 3).find("turn 40 of 37-41"), std::string::npos);
}

// On the chart with H: Tab and Enter on Salt Widow, out of sight since turn 37,
// open its history though turn 41 has no record of it; End and Enter then show
// turn 37 with it in Targets.
TEST_F(History, EnterOnALastSeenTargetOfTheChartOpensItsHistory) {
  const ResultData& newest = *turns.back();
  const std::uint16_t ship = numberOf(newest.shipRecords, newest.shipCount, 12);
  ASSERT_GT(ship, 0);
  std::initializer_list<int> codes = {
      character('C'),  scan::pageDown,  character('H'), scan::right,    scan::right,
      scan::right,     scan::right,     scan::right,    scan::down,     scan::down,
      scan::down,      scan::down,      scan::down,     scan::down,     scan::down,
      character('\t'), character('\r'), scan::end,      character('\r')};
  browse(codes, section::ships, ship);
  ASSERT_EQ(frames.size(), codes.size() + 1);
  EXPECT_NE(gridRowText(frames[16], 30).find("[1/1] Salt Widow (ID 227"), std::string::npos)
      << gridRowText(frames[16], 30);
  const CellGrid& page = frames[17];
  EXPECT_EQ(page.size.width, 100);
  EXPECT_EQ(gridRowText(page, 1).substr(0, 5), " Turn");
  for (int row = 2; row <= 6; ++row)
    EXPECT_EQ(gridRowText(page, row).substr(0, 5), "   " + std::to_string(43 - row));
  EXPECT_NE(gridRowText(page, 30).find("Target 227 Salt Widow"), std::string::npos)
      << gridRowText(page, 30);
  EXPECT_EQ(gridCell(page, 1, 2).attribute, colour::white + 16 * colour::red);  // on turn 41
  EXPECT_NE(gridRowText(page, 6).find("Salt Widow"), std::string::npos);        // seen in 37 alone
  EXPECT_EQ(gridRowText(page, 5).find("Salt Widow"), std::string::npos);

  EXPECT_NE(gridRowText(frames[19], 3).find("turn 37 of 37-41"), std::string::npos);
  EXPECT_EQ(last.currentSection, section::targets);
  const ResultData& oldest = *turns.front();
  EXPECT_EQ(recordOf(last.cursor, section::targets),
            numberOf(oldest.targetRecords, oldest.targetCount, 227));
}

TEST_F(History, NoHistoryOutsideTheRecordSections) {
  for (const int section : {section::messages, section::combats, section::scores}) {
    frames.clear();
    browse({character('H')}, section, 1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].size.width, 80) << section;  // still the frame
  }
}

}  // namespace
}  // namespace quellmar
