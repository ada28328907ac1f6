// Row 25, the status row, and everything written on it: "[Esc] Exit", the point
// values, the "new" mark, the find prompt and its answer. Every writer of the row
// goes through these, so what stands where on it is said in one place.
#pragma once

#include <string_view>

#include "screen/colours.hpp"
#include "screen/text_screen.hpp"

namespace quellmar {

inline constexpr int statusRow = 25;

// `text` from `column` on the status row, in the bar's colours (white on green)
// unless others are given; cells, so a byte from a file is shown, never obeyed.
void putStatusText(TextScreen& screen, std::string_view text, int column,
                   int foreground = colour::white, int background = colour::green);

// The row as the frame leaves it for the pages: " [Esc] Exit" and blanks to
// column 44, where the pages' part begins.
void resetStatusRow(TextScreen& screen);

// The whole row in the bar's colours, `text` from column 2: a prompt's row.
void fillStatusRow(TextScreen& screen, std::string_view text);

}  // namespace quellmar
