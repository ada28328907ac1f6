#include "rules/message_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

TEST(MessageText, StoredBytesAreTheCharacterPlus13AndByte26EndsALine) {
  struct Case {
    Bytes stored;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{}, {""}},
      {{78, 26, 79, 26}, {"A", "B", ""}},  // A, line end, B, line end
      {{78, 79, 26, 80}, {"AB", "C"}},     // no final line end: the last line stays open
      {{26, 26}, {"", "", ""}},            // empty lines
      {{0, 1, 12}, {"\xF3\xF4\xFF"}},      // 0 to 12 stand for 243 to 255
      {{13, 255}, {"\0\xF2"s}},            // the lowest and highest codes
      // A bell, backspace and line feed are characters of the line, not controls.
      {{20, 21, 23, 78},
       {"\x07\x08\x0A"
        "A"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeMessageLines(c.stored), c.lines) << ::testing::PrintToString(c.stored);
  }
}

TEST(MessageText, OnlyTheKeptBytesOfAnEntryAreRead) {
  MessageEntry entry;
  builder::setMessageText(entry, Bytes(900, 78));  // longer than a message text holds
  EXPECT_EQ(entry.length, 900);
  const auto stored = storedMessageText(entry);
  EXPECT_EQ(stored.size(), messageTextCapacity);
  EXPECT_EQ(decodeMessageLines(stored), std::vector<std::string>{std::string(860, 'A')});

  entry.textLength = 2;  // the rest of the array is not part of the text
  EXPECT_EQ(decodeMessageLines(storedMessageText(entry)), std::vector<std::string>{"AA"});
}

TEST(MessagePages, TheBorderBelowTheTextAndTheLastPagePgDnReaches) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t borderLine;
    std::uint16_t lastPage;
  };
  const auto lines = [](int count, bool ended) {
    std::string text;
    for (int k = 1; k <= count; ++k) text += "x" + std::string(k < count || ended ? "\n" : "");
    return text;
  };
  const Case cases[] = {
      {"empty text", "", 1, 10},
      {"two ended lines", "A\nB\n", 3, 10},
      {"an open last line keeps its row", "A\nB", 3, 10},
      {"20 lines: the border on line 21, shown on page 10", lines(20, true), 21, 10},
      {"20 lines, the last open", lines(20, false), 21, 10},
      {"21 lines: page 11 shows the border", lines(21, true), 22, 11},
      {"30 lines", lines(30, true), 31, 20},
      {"860 line ends", std::string(860, '\n'), 861, 850},
  };
  for (const Case& c : cases) {
    const auto stored = builder::encodeMessageText(c.text);
    EXPECT_EQ(messageBorderLine(stored), c.borderLine) << c.what;
    EXPECT_EQ(lastPageOfMessage(stored), c.lastPage) << c.what;
  }
}

TEST(MessagePages, ThePageShowingALineIsTheNearestOne) {
  struct Case {
    std::size_t line;
    std::uint16_t page;
    std::uint16_t shows;
  };
  const Case cases[] = {
      {1, 0, 0},   {11, 0, 0},   {12, 0, 1},    // page 0 shows the top border and lines 1 to 11
      {30, 0, 19}, {30, 19, 19}, {30, 25, 25},  // already in the window: kept
      {5, 10, 5},  {1, 10, 1},   {21, 10, 10}, {22, 10, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(messagePageShowing(c.line, c.page), c.shows) << c.line << " from " << c.page;
  }
}

}  // namespace
}  // namespace quellmar
