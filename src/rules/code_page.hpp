// How a character byte of the page is shown on a terminal: its code page 437
// glyph in Unicode, or, where the terminal has no Unicode, a line-drawing letter
// of the terminal's alternate set or a plain ASCII stand-in.
#pragma once

#include <cstdint>

namespace quellmar {

char32_t unicodeGlyph(std::uint8_t code);
char asciiGlyph(std::uint8_t code);         // always printable ASCII
char lineDrawingLetter(std::uint8_t code);  // 0 when the glyph is no line or block

// The byte from 0x80 on whose glyph a typed character is; 0 when the code page
// has none. ASCII is typed as itself, and no character becomes a control byte.
std::uint8_t codePageByte(char32_t character);

}  // namespace quellmar
