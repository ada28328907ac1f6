// The help page: every key of the frame and of the program's pages, each with a
// line on what it does, in two columns of the view window.
#pragma once

#include <span>
#include <string_view>

#include "screen/text_screen.hpp"

namespace quellmar {

// One row of the list: a heading (`what` empty) or a key and what it does.
struct HelpLine {
  std::string_view keys;
  std::string_view what;
};

inline constexpr std::size_t helpKeysWidth = 11;
inline constexpr std::size_t helpWhatWidth = 26;

// The whole list, in the order it is shown.
std::span<const HelpLine> helpLines();

// Clears the view window and draws the list into it, column by column.
void drawHelpPage(TextScreen& screen);

}  // namespace quellmar
