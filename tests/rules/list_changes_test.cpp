#include "rules/list_changes.hpp"

#include <gtest/gtest.h>

#include "turn_builder/demo_game.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

struct DemoPair {
  builder::DemoGame demo = builder::makeDemoGame();
  std::unique_ptr<ResultData> next = builder::makeNextDemoTurn(*demo.result);
  TurnChanges changes = matchTurns(*demo.result, *next);
  ComputeContext context{*demo.reference, true};

  // The list of the newer turn with its marks.
  std::pair<ListTable, ListChangeMarks> list(int section) {
    ListTable table = sectionList(section, *next, context);
    ListChangeMarks marks = markListChanges(table, section, changes, *next, context);
    return {std::move(table), std::move(marks)};
  }
};

std::size_t columnOf(const ListTable& table, std::string_view header) {
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (table.columns[c].header == header) return c;
  }
  ADD_FAILURE() << "no column " << header;
  return 0;
}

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

TEST(ListChanges, MessagesAndCombatAreNotCompared) {
  DemoPair pair;
  for (int section : {section::messages, section::combats}) {
    auto [table, marks] = pair.list(section);
    EXPECT_TRUE(marks.empty()) << section;
    EXPECT_NE(table.columns.back().header, "Changed") << section;
  }
  const auto [scores, marks] = pair.list(section::scores);
  EXPECT_TRUE(marks[3][columnOf(scores, "Planets")]);  // race 4: 8 -> 9 planets
  EXPECT_FALSE(marks[0][columnOf(scores, "Planets")]);
}

}  // namespace
}  // namespace quellmar
