#include "rules/cp437.hpp"

#include "rules/code_page.hpp"

namespace quellmar {

namespace {

void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {  // every glyph of code page 437 lies below U+10000
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

// The screen's own table, so a text reads the same exported as on the page.
char32_t cp437CodePoint(std::uint8_t byte) {
  return unicodeGlyph(byte);
}

std::string utf8FromCp437(std::string_view bytes) {
  // Most names are printable ASCII, which is the same in both.
  bool ascii = true;
  for (char c : bytes) ascii = ascii && c >= ' ' && c < 127;
  if (ascii) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) appendUtf8(out, cp437CodePoint(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace quellmar
