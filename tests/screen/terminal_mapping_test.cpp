// What the terminal backend sends for a cell: glyphs and colours, without curses.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "rules/code_page.hpp"
#include "screen/colour_pairs.hpp"

namespace quellmar {
namespace {

TEST(CodePage, KnownGlyphs) {
  struct Case {
    std::uint8_t code;
    char32_t glyph;
  };
  // The codes 0x00 and 0xFF show as blanks, and codes below 0x20 have pictures, so a control byte
  // stored in a cell is drawn and not obeyed.
  const Case cases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x18, U'\u2191'}, {0x19, U'\u2193'}, {0x1A, U'\u2192'},
      {0x1B, U'\u2190'}, {0x20, U' '},      {0x41, U'A'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'},
      {0x9B, U'\u00A2'}, {0xB3, U'\u2502'}, {0xB4, U'\u2524'}, {0xC3, U'\u251C'}, {0xC4, U'\u2500'},
      {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'}, {0xFF, U' '},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unicodeGlyph(c.code), c.glyph) << int{c.code};
  }
}

TEST(CodePage, NoByteBecomesAControlCharacter) {
  std::set<char32_t> seen;
  for (int code = 0; code < 256; ++code) {
    const char32_t glyph = unicodeGlyph(static_cast<std::uint8_t>(code));
    // The C0 controls, DEL and the C1 range, any of which a terminal might act on.
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph <= 0x9F)) << code;
    const char ascii = asciiGlyph(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << code;
    // These three codes share the blank, so they are left out; each other byte must have a glyph
    // of its own.
    if (code != 0 && code != 0x20 && code != 0xFF) {
      EXPECT_TRUE(seen.insert(glyph).second) << "glyph of " << code << " twice";
    }
  }
  EXPECT_EQ(asciiGlyph('q'), 'q');
  // The letters are those of the VT100 line-drawing set, which curses uses too; 0 means that the
  // byte has no letter there.
  EXPECT_EQ(lineDrawingLetter(0xC4), 'q');  // horizontal line
  EXPECT_EQ(lineDrawingLetter(0xB3), 'x');
  EXPECT_EQ(lineDrawingLetter(0xC3), 't');
  EXPECT_EQ(lineDrawingLetter(0xB4), 'u');
  EXPECT_EQ(lineDrawingLetter('A'), 0);
}

TEST(Colours, PcColoursInAnsiOrder) {
  // The two orders swap the bits for red and blue and keep green and brightness: 1 becomes 4, 3
  // becomes 6, and 9 becomes 12.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(terminalColour(pc), expected[pc]) << pc;
}

TEST(Colours, ModeFromWhatTheTerminalReports) {
  EXPECT_EQ(colourModeFor(false, 0, 0), ColourMode::none);
  EXPECT_EQ(colourModeFor(true, 8, 64), ColourMode::eight);
  EXPECT_EQ(colourModeFor(true, 16, 256), ColourMode::sixteen);
  EXPECT_EQ(colourModeFor(true, 256, 65536), ColourMode::sixteen);
  // Colours alone are not enough: 16 foregrounds on 8 backgrounds take 128 pairs, and 64 suffice
  // only for 8 by 8.
  EXPECT_EQ(colourModeFor(true, 256, 64), ColourMode::eight);
  EXPECT_EQ(colourModeFor(true, 1 << 24, 65536), ColourMode::eight);  // direct colour
}

TEST(Colours, EveryCombinationHasItsOwnPairAndGreyOnBlackIsPairZero) {
  for (ColourMode mode : {ColourMode::sixteen, ColourMode::eight}) {
    std::set<int> pairs;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        const CellStyle style = cellStyle(static_cast<std::uint8_t>(fg + 16 * bg), mode);
        // Pair numbers must stay below the count, and coloursOfPair must undo what cellStyle did.
        ASSERT_GE(style.pair, 0);
        ASSERT_LT(style.pair, pairCount(mode));
        const PairColours colours = coloursOfPair(style.pair, mode);
        EXPECT_EQ(colours.background, bg);
        if (mode == ColourMode::sixteen) {
          EXPECT_EQ(colours.foreground, fg);
          EXPECT_FALSE(style.bold);
        } else {
          EXPECT_EQ(colours.foreground, fg & 7);
          // With eight colours bold stands in for brightness: foreground 14 becomes colour 6 in
          // bold.
          EXPECT_EQ(style.bold, fg >= 8);
        }
        pairs.insert(style.pair);
      }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), pairCount(mode));
    // Curses keeps pair 0 for the terminal's default colours, so grey on black is given that
    // number and no other combination may use it.
    EXPECT_EQ(cellStyle(0x07, mode).pair, 0);
    EXPECT_NE(cellStyle(0x00, mode).pair, 0);  // black on black is a real pair
  }
}

TEST(Colours, BlinkAndMonochrome) {
  EXPECT_TRUE(cellStyle(0x80 + 0x2F, ColourMode::sixteen).blink);
  EXPECT_FALSE(cellStyle(0x2F, ColourMode::sixteen).blink);
  const CellStyle bar = cellStyle(15 + 16 * 4, ColourMode::none);
  // Without colours a bar on background 4 can only stand out in reverse, while text on background
  // 0 stays as it is.
  EXPECT_TRUE(bar.reverse);
  EXPECT_TRUE(bar.bold);
  EXPECT_EQ(bar.pair, 0);
  EXPECT_FALSE(cellStyle(2, ColourMode::none).reverse);
}

}  // namespace
}  // namespace quellmar
