// The help page's drawing on the whole terminal: every key of the frame and of
// the program's pages, each with a line on what it does, in columns as many as the
// terminal is wide, and in screenfuls when the columns do not hold them all. The
// lines themselves come from the key tables of the pages.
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

// How many screenfuls the lines take on a grid of `size`; at least 1.
std::size_t helpPageCount(GridSize size, std::span<const HelpLine> lines);

// Screenful `page` (from 0; one beyond the last shows the last) of the lines, from
// row 2 to the row above the last, column by column: the columns start at screen
// columns 3, 42, 81 and so on while a whole one fits, and the next screenful
// starts again at column 3. A heading never stands alone at the foot of a column.
// With more than one screenful, the last row says which one is shown.
void drawHelpPage(CellGrid& grid, std::span<const HelpLine> lines, std::size_t page = 0);

}  // namespace quellmar
