/*
 * Checks that a comparison of two demo turns marks the right cells of the newer turn's lists and
 * gives them a "Changed" column. Each test makes a DemoPair, which matches the two turns once, and
 * then asks it for a section's list. That list is built from the newer turn as it stands at the
 * call, so a test can edit the turn first. Cells are found by header text and record ID, so the
 * checks do not hang on where a column or row happens to stand.
 */
#include "rules/list_changes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

struct DemoPair {
  // Members are initialised in the order they are declared: the newer turn is made from the demo's
  // result, the changes from both turns, and the context from the demo's reference data, so this
  // order must stay.
  builder::DemoGame demo = builder::makeDemoGame();
  std::unique_ptr<ResultData> next = builder::makeNextDemoTurn(*demo.result);
  TurnChanges changes = matchTurns(*demo.result, *next);
  ComputeContext context{*demo.reference, true};

  // The list of the newer turn with its marks.
  std::pair<ListTable, ListChangeMarks> list(int section) {
    ListTable table = sectionList(section, *next, context);
    // Marks are addressed by row and column of this very table, so the two are returned together.
    ListChangeMarks marks = markListChanges(table, section, changes, *next, context);
    return {std::move(table), std::move(marks)};
  }
};

// A missing header fails the test without stopping it: the caller goes on with column 0.
std::size_t columnOf(const ListTable& table, std::string_view header) {
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (table.columns[c].header == header) return c;
  }
  ADD_FAILURE() << "no column " << header;
  return 0;
}

// The first cell holds the record's ID as an optional number; a cell without one equals no ID and
// is passed over.
std::size_t rowOf(const ListTable& table, std::int64_t id) {
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    if (table.rows[r].cells[0].number == id) return r;
  }
  ADD_FAILURE() << "no row " << id;
  return 0;
}

TEST(ListChanges, MarksTheChangedCellsAndCountsTheChangedValues) {
  DemoPair pair;
  const auto [ships, marks] = pair.list(section::ships);
  const std::size_t changed = columnOf(ships, "Changed");
  ASSERT_EQ(changed, ships.columns.size() - 1);
  const std::size_t damaged = rowOf(ships, 44);  // damage 12 -> 30
  EXPECT_TRUE(marks[damaged][columnOf(ships, "Damage")]);
  EXPECT_FALSE(marks[damaged][columnOf(ships, "X")]);
  // A cell without a number counts as 0 here, so a ship wrongly taken as new fails the check.
  EXPECT_GE(ships.rows[damaged].cells[changed].number.value_or(0), 1);
  // A new ship, and one of another name and hull under an old ID, are new.
  for (const std::int64_t id : {160, 90}) {
    const std::size_t fresh = rowOf(ships, id);
    EXPECT_EQ(ships.rows[fresh].cells[changed].text, "new") << id;
    EXPECT_TRUE(marks[fresh][changed]) << id;
  }

  const auto [planets, planetMarks] = pair.list(section::planets);
  const std::size_t grown = rowOf(planets, 17);  // colonists and mines
  EXPECT_TRUE(planetMarks[grown][columnOf(planets, "Clans")]);
  EXPECT_TRUE(planetMarks[grown][columnOf(planets, "Mines")]);
  EXPECT_FALSE(planetMarks[grown][columnOf(planets, "Def")]);
}

// Sorted by "Changed", the counts come by value (12 after 2, not as texts) and the
// records the older turn lacks after every count.
TEST(ListChanges, TheChangedColumnSortsItsCountsByValueBeforeNew) {
  DemoPair pair;
  // The turns are already matched at this point. The edits leave ID, name and hull alone, so the
  // ship still counts as the same one, with more values changed.
  ShipRecord& busy = pair.next->shipRecords[0];  // a dozen values differ
  for (std::uint16_t* value :
       {&busy.x, &busy.y, &busy.warp, &busy.damage, &busy.clans, &busy.neutronium, &busy.tritanium,
        &busy.duranium, &busy.molybdenum, &busy.supplies, &busy.mc, &busy.ammunition})
    ++*value;
  ShipRecord& other = pair.next->shipRecords[1];  // two values differ
  other.neutronium = static_cast<std::uint16_t>(other.neutronium + 1);
  other.tritanium = static_cast<std::uint16_t>(other.tritanium + 1);
  const auto [ships, marks] = pair.list(section::ships);
  const std::size_t changed = columnOf(ships, "Changed");
  std::vector<std::string> shown;
  for (const std::size_t row : sortedRows(ships.rows, changed, false))
    shown.push_back(ships.rows[row].cells[changed].text);
  const auto firstNew = std::find(shown.begin(), shown.end(), "new");
  ASSERT_NE(firstNew, shown.end());
  EXPECT_TRUE(std::all_of(firstNew, shown.end(), [](const std::string& t) { return t == "new"; }))
      << testing::PrintToString(shown);
  std::vector<int> counts;
  for (auto text = shown.begin(); text != firstNew; ++text) counts.push_back(std::stoi(*text));
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << testing::PrintToString(shown);
  // The order check proves something only with both kinds of count present: as texts, 12 would
  // come before 2. A count of 1 would not do, since it comes before 12 either way.
  ASSERT_TRUE(std::any_of(counts.begin(), counts.end(), [](int n) { return n >= 2 && n <= 9; }));
  ASSERT_TRUE(std::any_of(counts.begin(), counts.end(), [](int n) { return n >= 10; }));
}

TEST(ListChanges, MessagesAndCombatAreNotCompared) {
  DemoPair pair;
  for (int section : {section::messages, section::combats}) {
    auto [table, marks] = pair.list(section);
    EXPECT_TRUE(marks.empty()) << section;
    EXPECT_NE(table.columns.back().header, "Changed") << section;
  }
  const auto [scores, marks] = pair.list(section::scores);
  // Score rows stand in race order, so race 4 is row 3 and no search by ID is needed.
  EXPECT_TRUE(marks[3][columnOf(scores, "Planets")]);  // race 4: 8 -> 9 planets
  EXPECT_FALSE(marks[0][columnOf(scores, "Planets")]);
}

}  // namespace
}  // namespace quellmar
