// What the browse loop hands the terminal to show: a grid of cells of any size
// with its cursor and bells. The 80 x 25 page model is one such grid; a page
// that uses the whole terminal draws a `CellGrid` of the terminal's size.
#pragma once

#include <functional>
#include <vector>

#include "screen/text_screen.hpp"

namespace quellmar {

struct GridSize {
  int width = screenColumns;  // columns; curses has a macro named so
  int height = screenRows;
  friend bool operator==(const GridSize&, const GridSize&) = default;
};

// Cells row by row, read only; valid while what it was made from lives.
struct CellFrame {
  const Cell* cells = nullptr;
  GridSize size;
  int cursorX = 1;  // column and row from 1, when the cursor shows
  int cursorY = 1;
  bool cursorHidden = true;
  unsigned bellCount = 0;  // bells so far; the terminal sounds new ones
};

// A page model of any size, for a page drawn on the whole terminal. Its cursor
// stays hidden.
struct CellGrid {
  GridSize size{0, 0};
  std::vector<Cell> cells;
};

CellFrame frameOf(const TextScreen& screen);
CellFrame frameOf(const CellGrid& grid);

// Makes the grid `size` large, every cell blank light grey on black.
void resetGrid(CellGrid& grid, GridSize size);

// The cell at column and row from 1; the position must lie on the grid.
Cell& gridCell(CellGrid& grid, int column, int row);

struct Display {
  std::function<void(const CellFrame&)> present;  // null: nothing to show (tests)
  std::function<GridSize()> size;                 // null: 80 x 25
  bool plainGlyphs = false;  // the terminal shows ASCII only (a locale without UTF-8)
};

GridSize displaySize(const Display& display);

}  // namespace quellmar
