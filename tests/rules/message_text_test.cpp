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

}  // namespace
}  // namespace quellmar
