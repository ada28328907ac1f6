// The find prompt and its answer in the status row (row 25), white on green like
// the status bar. While the prompt is open the row is the prompt's: there Esc
// closes the prompt, so "[Esc] Exit" gives way to it.
#pragma once

#include <cstddef>
#include <string_view>

#include "screen/text_screen.hpp"

namespace quellmar {

// What fits the prompt: "Find: " and 40 characters, from column 2.
inline constexpr std::size_t findTextLimit = 40;

// "Find: " and the typed text from column 2, the rest of the row blank, and the
// cursor shown right after the text.
void drawFindPrompt(TextScreen& screen, std::string_view typed);

// "Not found: " and the text from column 2, the rest of the row blank.
void drawNotFound(TextScreen& screen, std::string_view typed);

}  // namespace quellmar
