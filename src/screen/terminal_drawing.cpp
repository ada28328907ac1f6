// Presenting a grid of cells: each cell goes to curses with its glyph and
// colours, and curses sends only what changed since the last refresh. A
// terminal too small for the grid shows a notice instead.
#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "rules/code_page.hpp"
#include "screen/terminal_backend.hpp"

namespace quellmar::backend {
namespace {

struct Presented {
  bool utf8 = false;
  bool once = false;
  std::vector<Cell> cells;  // what curses was last given
  GridSize size;
  int cursorX = 1;
  int cursorY = 1;
  bool cursorHidden = true;
  unsigned bellsSounded = 0;
  bool noticeShown = false;
};

Presented presented;

attr_t styleAttributes(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

void drawCell(int column, int row, Cell cell) {
  const CellStyle style = cellStyle(cell.attribute, colourMode());
  const attr_t attributes = styleAttributes(style);
  if (presented.utf8) {
    const wchar_t text[2] = {static_cast<wchar_t>(unicodeGlyph(cell.character)), L'\0'};
    cchar_t shown;
    setcchar(&shown, text, attributes, static_cast<short>(style.pair), nullptr);
    // The bottom-right cell of the terminal reports ERR although it is written.
    mvadd_wch(row - 1, column - 1, &shown);
    return;
  }
  const char letter = lineDrawingLetter(cell.character);
  const chtype glyph =
      letter != 0 ? NCURSES_ACS(letter) : static_cast<chtype>(asciiGlyph(cell.character));
  mvaddch(row - 1, column - 1, glyph | attributes | static_cast<chtype>(COLOR_PAIR(style.pair)));
}

bool largeEnough(GridSize size) {
  return LINES >= size.height && COLS >= size.width;
}

void showSizeNotice(GridSize size) {
  erase();
  const std::string notice = "Quellmar needs a terminal of " + std::to_string(size.width) + " x " +
                             std::to_string(size.height) + "; this one is " + std::to_string(COLS) +
                             " x " + std::to_string(LINES) + ".";
  mvaddnstr(0, 0, notice.c_str(), COLS);
  curs_set(0);
  refresh();
  presented.noticeShown = true;
}

std::size_t cellCount(GridSize size) {
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

bool sameAsPresented(const CellFrame& frame) {
  return presented.once && frame.size == presented.size &&
         std::equal(frame.cells, frame.cells + cellCount(frame.size), presented.cells.begin()) &&
         frame.cursorHidden == presented.cursorHidden &&
         (frame.cursorHidden ||
          (frame.cursorX == presented.cursorX && frame.cursorY == presented.cursorY)) &&
         frame.bellCount <= presented.bellsSounded;
}

void remember(const CellFrame& frame) {
  presented.cells.assign(frame.cells, frame.cells + cellCount(frame.size));
  presented.size = frame.size;
  presented.cursorX = frame.cursorX;
  presented.cursorY = frame.cursorY;
  presented.cursorHidden = frame.cursorHidden;
  presented.once = true;
}

}  // namespace

void setUnicodeGlyphs(bool utf8) {
  presented.utf8 = utf8;
}

void present(const CellFrame& frame) {
  if (!largeEnough(frame.size)) {
    if (!presented.noticeShown) showSizeNotice(frame.size);
    presented.once = false;
    return;
  }
  if (sameAsPresented(frame)) return;
  // The notice's cells, or those a larger grid before this one (the star chart
  // before the frame) left outside this one; curses still sends only what changed.
  if (presented.noticeShown || frame.size != presented.size) {
    erase();
    presented.noticeShown = false;
    presented.once = false;
  }
  // Only the cells that changed go to curses: a large grid costs what it changes.
  const bool everyCell = !presented.once;
  const auto width = static_cast<std::size_t>(frame.size.width);
  for (int row = 1; row <= frame.size.height; ++row) {
    const std::size_t start = static_cast<std::size_t>(row - 1) * width;
    const Cell* cells = frame.cells + start;
    const Cell* before = presented.cells.data() + (everyCell ? 0 : start);
    if (!everyCell && std::equal(cells, cells + width, before)) continue;
    for (std::size_t column = 0; column < width; ++column) {
      if (everyCell || cells[column] != before[column]) {
        drawCell(static_cast<int>(column) + 1, row, cells[column]);
      }
    }
  }
  for (; presented.bellsSounded < frame.bellCount; ++presented.bellsSounded) beep();
  if (frame.cursorHidden) {
    curs_set(0);
    leaveok(stdscr, TRUE);
  } else {
    leaveok(stdscr, FALSE);
    move(frame.cursorY - 1, frame.cursorX - 1);
    curs_set(1);
  }
  refresh();
  remember(frame);
}

namespace {

bool cappedTerminalSize(GridSize& size) {
  winsize reported{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &reported) != 0 || reported.ws_col == 0 ||
      reported.ws_row == 0)
    return false;
  size = GridSize{std::min<int>(reported.ws_col, largestTerminal.width),
                  std::min<int>(reported.ws_row, largestTerminal.height)};
  return true;
}

void holdSize(GridSize size) {
  setenv("COLUMNS", std::to_string(size.width).c_str(), 1);
  setenv("LINES", std::to_string(size.height).c_str(), 1);
}

}  // namespace

void holdTerminalSize() {
  GridSize size;
  if (cappedTerminalSize(size)) {
    holdSize(size);
  } else {
    // Curses takes the terminfo entry's size, as it would without them.
    unsetenv("LINES");
    unsetenv("COLUMNS");
  }
}

void followTerminalSize() {
  GridSize size;
  if (cappedTerminalSize(size)) {
    holdSize(size);
    if (size.width != COLS || size.height != LINES) resizeterm(size.height, size.width);
  }
  // The terminal may have moved what it showed: send every cell again.
  clearok(curscr, TRUE);
  presented.once = false;
  presented.noticeShown = false;
}

GridSize terminalSize() {
  return GridSize{COLS, LINES};
}

}  // namespace quellmar::backend
