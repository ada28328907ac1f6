// The help page on the whole terminal: every key of the frame and of the
// program's pages, each with a line on what it does, in columns as many as the
// terminal is wide. The lines themselves come from the key tables of the pages.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "screen/display.hpp"

namespace quellmar {

// One row of the list: a heading (`what` empty) or a key and what it does.
struct HelpLine {
  std::string_view keys;
  std::string_view what;
};

inline constexpr std::size_t helpKeysWidth = 11;
inline constexpr std::size_t helpWhatWidth = 26;

// The lines from row 2 to the row above the last, column by column: the columns
// start at screen columns 3, 42, 81 and so on while a whole one fits. A heading
// never stands alone at the foot of a column; what finds no room is left out.
void drawHelpPage(CellGrid& grid, std::span<const HelpLine> lines);

}  // namespace quellmar
