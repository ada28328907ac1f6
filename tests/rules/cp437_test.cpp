#include "rules/cp437.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quellmar {
namespace {

TEST(Cp437, KnownGlyphsComeOutAsTheirUtf8) {
  struct Case {
    std::uint8_t byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0x00, " "},      {0x01, "\u263A"}, {0x18, "\u2191"}, {0x1A, "\u2192"}, {0x20, " "},
      {0x41, "A"},      {0x7E, "~"},      {0x7F, "\u2302"}, {0x80, "\u00C7"}, {0x81, "\u00FC"},
      {0x9E, "\u20A7"}, {0xB3, "\u2502"}, {0xC4, "\u2500"}, {0xDA, "\u250C"}, {0xE1, "\u00DF"},
      {0xE3, "\u03C0"}, {0xF8, "\u00B0"}, {0xFE, "\u25A0"}, {0xFF, " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8FromCp437(std::string(1, static_cast<char>(c.byte))), c.utf8)
        << "byte " << int(c.byte);
  }
}

// Every byte becomes one printable character: no control character reaches a
// script, and no two bytes share a glyph but 0, 255 and the blank.
TEST(Cp437, EveryByteIsADistinctPrintableCharacter) {
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = cp437CodePoint(static_cast<std::uint8_t>(byte));
    EXPECT_GE(glyph, U' ') << byte;
    EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0) << byte;
    if (byte != 0 && byte != 255) {
      EXPECT_TRUE(seen.insert(glyph).second) << byte;
    }
  }
}

TEST(Cp437, ConvertsAWholeTextByteByByte) {
  EXPECT_EQ(utf8FromCp437("Gr\x81\xE1"
                          "e \xF8\x18"),
            "Gr\u00FC\u00DFe \u00B0\u2191");
  EXPECT_EQ(utf8FromCp437(""), "");
}

}  // namespace
}  // namespace quellmar

namespace quellmar {
namespace {

// Back from UTF-8, as the report page shows the comparison's texts: every byte but
// the two blanks comes back as itself; what is no glyph of the page becomes "?".
TEST(Cp437, EveryGlyphComesBackToItsByte) {
  for (int byte = 1; byte < 255; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(cp437FromUtf8(utf8FromCp437(one)), byte == 0 || byte == 255 ? " " : one) << byte;
  }
  EXPECT_EQ(cp437FromUtf8("a\xE2\x82\xAC"
                          "b"),
            "a?b");                                    // the euro sign
  EXPECT_EQ(cp437FromUtf8("\xC3"), "?");               // cut short
  EXPECT_EQ(cp437FromUtf8("\xC3\xA9lan"), "\x82lan");  // é
}

}  // namespace
}  // namespace quellmar
