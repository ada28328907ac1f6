/*
 * Checks how fixed-length fields and numbers become text: trimming of names, race names out of the
 * reference data, decimal numbers and padded markers. The comparisons are of whole strings, so one
 * blank too many or too few fails.
 */
#include "rules/text.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quellmar {
namespace {

using namespace std::string_literals;

// Trailing blanks are dropped first and the cut at the NUL follows. With AB, two blanks and three
// NULs the field ends in NULs, so no blank is trailing and both survive the cut.
TEST(TrimName, BlanksGoBeforeTheCutAtTheFirstNul) {
  struct Case {
    std::string field;
    std::string trimmed;
  };
  // The s suffix keeps the NULs: a plain literal converted to std::string would end at its first
  // one.
  const Case cases[] = {
      {"", ""},
      {"Scout" + std::string(15, ' '), "Scout"},
      {"\0Scout"s, ""},
      {"    ", "    "},  // all blanks stay
      {"AB\0CD   "s, "AB"},
      {"AB  \0\0\0"s, "AB  "},  // blanks in front of a NUL stay
      {"AB\0\0  "s, "AB"},
      {"Red Dwarf  ", "Red Dwarf"},  // inner blanks stay
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimName(BoundedText(c.field)).str(), c.trimmed) << "field of " << c.field.size();
  }
}

TEST(RaceName, OutOfRangeIsUnownedAndNamesStayUntrimmed) {
  auto ref = std::make_unique<ReferenceData>();
  // This name fills its field to the last character, with no NUL or blank to mark the end.
  const std::string eleventh = "The Vorlanth Hegemon";  // 20 characters
  std::copy(eleventh.begin(), eleventh.end(), ref->raceShortNames[10].begin());
  const std::string first = "Ossic Union";
  std::copy(first.begin(), first.end(), ref->raceShortNames[0].begin());
  std::fill(ref->raceShortNames[0].begin() + first.size(), ref->raceShortNames[0].end(), ' ');

  EXPECT_EQ(raceName(*ref, 0).str(), "unowned");
  EXPECT_EQ(raceName(*ref, 12).str(), "unowned");
  EXPECT_EQ(raceName(*ref, 65535).str(), "unowned");
  EXPECT_EQ(raceName(*ref, 11).str(), eleventh);
  // 11 characters and 9 blanks make up the 20 of the field.
  EXPECT_EQ(raceName(*ref, 1).str(), first + std::string(9, ' '));
  EXPECT_EQ(trimName(raceName(*ref, 1)).str(), first);
}

TEST(NumberText, ExtremesWithoutBlanks) {
  EXPECT_EQ(wordText(65535).str(), "65535");
  EXPECT_EQ(longText(0).str(), "0");
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, and the minus sign is
  // not part of the literal.
  EXPECT_EQ(longText(-2147483647 - 1).str(), "-2147483648");
  EXPECT_EQ(longText(2147483647).str(), "2147483647");
}

TEST(MarkerText, QuestionMarkAndKeyPaddedToTheField) {
  EXPECT_EQ(markerText(12, 20).str(), "?12" + std::string(17, ' '));
  EXPECT_EQ(markerText(70000, 3).str(), "?70000");  // never cut
}

}  // namespace
}  // namespace quellmar
