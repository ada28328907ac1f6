/*
 * Aborts the process when text or a frame holds something a reader should not be handed. Both text
 * checks share one decoding template: checkText tests each code point in its callback, while
 * checkUtf8 passes one that does nothing. Frames are looked up in a table of all 256 character
 * codes, built on the first call, so that a large grid costs one lookup a cell.
 */
#include "support/output_checks.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "rules/code_page.hpp"

namespace quellmar::fuzzing {

void fail(const char* target, const char* what, std::size_t at) {
  std::fprintf(stderr, "%s fuzzer: %s at %zu\n", target, what, at);
  std::abort();
}

namespace {

bool isControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Each byte as the terminal backend writes it: its glyph where the locale is UTF-8,
// else its line-drawing letter or its ASCII stand-in; true when any is a control.
bool showsAsControl(std::uint8_t code) {
  // Without the casts a signed char above 0x7F would be negative and slip past the comparisons
  // with 0x7E. A letter of 0 is no line-drawing letter and is not tested.
  const auto standIn = static_cast<unsigned char>(asciiGlyph(code));
  const auto letter = static_cast<unsigned char>(lineDrawingLetter(code));
  return isControl(unicodeGlyph(code)) || isControl(standIn) || standIn > 0x7E ||
         (letter != 0 && (isControl(letter) || letter > 0x7E));
}

}  // namespace

namespace {

// Calls `point(code, at)` for each code point of well-formed UTF-8, or fails.
template <typename Point>
void forEachCodePoint(const char* target, std::string_view text, Point point) {
  for (std::size_t k = 0; k < text.size();) {
    const auto lead = static_cast<unsigned char>(text[k]);
    // The stray leads 0x80 to 0xC1 get length 2 here too, but the next test refuses them before
    // anything is read beyond the lead.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || k + length > text.size())
      fail(target, "no UTF-8", k);
    // The mask drops the length bits of the lead: for E2 82 AC the length is 3 and the mask 0x0F,
    // so 2 remains, and the two bytes after it make 0x82 and then 0x20AC.
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[k + i]);
      if ((next & 0xC0) != 0x80) fail(target, "no UTF-8", k);
      code = (code << 6) | (next & 0x3Fu);
    }
    // Indexed by length, this catches overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    constexpr std::uint32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
      fail(target, "no UTF-8", k);
    point(code, k);
    k += length;
  }
}

}  // namespace

void checkText(const char* target, std::string_view text, bool carriageReturns) {
  forEachCodePoint(target, text, [&](std::uint32_t code, std::size_t at) {
    const bool lineEnd = code == '\n' || (carriageReturns && code == '\r');
    if (!lineEnd && isControl(static_cast<char32_t>(code))) fail(target, "a control character", at);
  });
}

void checkUtf8(const char* target, std::string_view text) {
  forEachCodePoint(target, text, [](std::uint32_t, std::size_t) {});
}

void checkNothingControlPresented(const char* target, const CellFrame& frame) {
  static const std::array<bool, 256> control = [] {
    std::array<bool, 256> table{};
    for (std::size_t code = 0; code < 256; ++code)
      table[code] = showsAsControl(static_cast<std::uint8_t>(code));
    return table;
  }();
  // A width or height that is not positive means no cells, since a negative one would become a
  // huge count as size_t.
  const std::size_t cells =
      frame.size.width > 0 && frame.size.height > 0
          ? static_cast<std::size_t>(frame.size.width) * static_cast<std::size_t>(frame.size.height)
          : 0;
  for (std::size_t cell = 0; cell < cells; ++cell) {
    if (control[frame.cells[cell].character])
      fail(target, "a control character would reach the terminal (cell)", cell);
  }
  if (frame.bellCount != 0) fail(target, "a bell would ring", 0);
}

}  // namespace quellmar::fuzzing
