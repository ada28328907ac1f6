// Text on a grid of cells of any size (a page on the whole terminal), and reading
// it back for tests and the benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/display.hpp"

namespace quellmar {

// The cell at column and row from 1; the position must lie on the grid.
const Cell& gridCell(const CellGrid& grid, int column, int row);

// Each byte as the cell's character, cut at the row's end; nothing is obeyed.
void putGridText(CellGrid& grid, std::string_view text, int column, int row,
                 std::uint8_t attribute);

// `text` cut to `width` cells at `column`, or standing at the right of them.
void putGridCell(CellGrid& grid, std::string_view text, std::size_t width, bool right, int column,
                 int row, std::uint8_t attribute);

// The whole row blank in `attribute`.
void fillGridRow(CellGrid& grid, int row, std::uint8_t attribute);

// A row's characters, blanks kept.
std::string gridRowText(const CellGrid& grid, int row);

}  // namespace quellmar
