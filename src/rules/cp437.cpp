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

std::string cp437FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    char32_t code = length == 1 ? lead : static_cast<char32_t>(lead & (0x7Fu >> length));
    bool whole = i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    i += whole ? length : 1;
    if (!whole || (length == 1 && lead >= 0x80)) {
      out += '?';
      continue;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
      continue;
    }
    // The glyph table's own reverse: the byte whose glyph the character is.
    char found = '?';
    for (int byte = 1; byte < 256; ++byte) {
      if (byte != ' ' && cp437CodePoint(static_cast<std::uint8_t>(byte)) == code) {
        found = static_cast<char>(byte);
        break;
      }
    }
    out += found;
  }
  return out;
}

}  // namespace quellmar
