#include "rules/list_order.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/list_cells.hpp"

namespace quellmar {
namespace {

using testing::number;
using testing::text;

// Records 1 to 5: a name and an amount, with ties and blanks in both.
std::vector<ListRow> rows() {
  return {
      {1, {text("beta"), number(30)}},  {2, {text("Alpha"), number(-5)}},
      {3, {text("gamma"), number(30)}}, {4, {text(""), {"", std::nullopt}}},
      {5, {text("alpha"), number(7)}},
  };
}

std::vector<std::uint16_t> recordsOf(const std::vector<ListRow>& all,
                                     const std::vector<std::size_t>& order) {
  std::vector<std::uint16_t> records;
  for (const std::size_t position : order) records.push_back(all[position].record);
  return records;
}

TEST(ListOrder, SortsTextsIgnoringCaseNumbersByValueTiesInRecordOrderBlanksLast) {
  const auto all = rows();
  struct Case {
    std::size_t column;
    bool descending;
    std::vector<std::uint16_t> records;
  };
  const Case cases[] = {
      {0, false, {2, 5, 1, 3, 4}},  // "Alpha" and "alpha" tie: record order
      {0, true, {3, 1, 2, 5, 4}},   // reversed, the tie still in record order
      {1, false, {2, 5, 1, 3, 4}},  // -5 before 7; 30 twice in record order
      {1, true, {1, 3, 5, 2, 4}},   // the blank stays last
      {7, false, {1, 2, 3, 4, 5}},  // a column no row has: record order
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recordsOf(all, sortedRows(all, c.column, c.descending)), c.records)
        << "column " << c.column << (c.descending ? " descending" : " ascending");
  }
}

TEST(ListOrder, FilterKeepsRowsWithAnyCellHoldingTheTextInTheGivenOrder) {
  const auto all = rows();
  const auto byName = sortedRows(all, 0, false);
  EXPECT_EQ(recordsOf(all, filteredRows(all, byName, "ALP")), (std::vector<std::uint16_t>{2, 5}));
  EXPECT_EQ(recordsOf(all, filteredRows(all, byName, "3")), (std::vector<std::uint16_t>{1, 3}));
  EXPECT_EQ(recordsOf(all, filteredRows(all, byName, "")),
            (std::vector<std::uint16_t>{2, 5, 1, 3, 4}));
  EXPECT_TRUE(filteredRows(all, byName, "delta").empty());
}

TEST(ListOrder, HoldsIgnoringCaseFoldsAsciiOnly) {
  EXPECT_TRUE(holdsIgnoringCase("Scout Mk II", "mk i"));
  EXPECT_FALSE(holdsIgnoringCase("ab", "abc"));
  // Code page letters above 127 are compared as they are.
  EXPECT_TRUE(holdsIgnoringCase("\x82lan", "\x82LAN"));
  EXPECT_FALSE(holdsIgnoringCase("\x90lan", "\x82lan"));
}

}  // namespace
}  // namespace quellmar
