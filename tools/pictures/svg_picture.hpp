// A grid of cells as an SVG picture: each cell a fixed-width text cell with its
// code page 437 glyph in Unicode and its colours as a 16-colour terminal shows
// them, so that the docs show the pages exactly as the page model holds them.
#pragma once

#include <string>

#include "screen/display.hpp"

namespace quellmar::pictures {

inline constexpr int cellWidth = 9;  // pixels
inline constexpr int cellHeight = 18;

// The picture of every cell of the frame; the cursor is not drawn. Runs of cells
// of one background are one rectangle, runs of glyphs of one colour one text
// element, so that a page stays a few kilobytes.
std::string svgPicture(const CellFrame& frame);

}  // namespace quellmar::pictures
