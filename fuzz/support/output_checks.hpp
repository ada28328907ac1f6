// Checks the fuzz targets share on what a program hands its reader: text that is
// UTF-8 without control characters, and frames whose every cell reaches the
// terminal as a glyph. A failed check reports and aborts, which libFuzzer takes for
// a finding.
#pragma once

#include <cstddef>
#include <string_view>

#include "screen/display.hpp"

namespace quellmar::fuzzing {

[[noreturn]] void fail(const char* target, const char* what, std::size_t at);

// Well-formed UTF-8 (no overlong forms, no surrogates) and no C0, DEL or C1 but the
// line feed, and the carriage return where `carriageReturns` allows it.
void checkText(const char* target, std::string_view text, bool carriageReturns);

// Well-formed UTF-8 only, whatever characters it holds.
void checkUtf8(const char* target, std::string_view text);

// No cell of the frame, taken through the glyph tables the terminal backend uses
// (Unicode, line drawing and ASCII), shows as a control character, and no bell rings.
void checkNothingControlPresented(const char* target, const CellFrame& frame);

}  // namespace quellmar::fuzzing
