// Code page 437 to Unicode: the glyph every byte of a game file stands for, as the
// viewer shows it, so exported texts read the same as the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quellmar {

// Bytes 0 and 255 are blanks, as on the screen; bytes 1 to 31 and 127 are their
// glyphs (a smiley, arrows, the house), never control characters.
char32_t cp437CodePoint(std::uint8_t byte);

// Every byte of `bytes` as its glyph, in UTF-8.
std::string utf8FromCp437(std::string_view bytes);

// Back from UTF-8, for a page that draws a text the comparison or a computed value
// gives: each character as the byte whose glyph it is, "?" for one the code page
// lacks and for a broken sequence.
std::string cp437FromUtf8(std::string_view text);

}  // namespace quellmar
