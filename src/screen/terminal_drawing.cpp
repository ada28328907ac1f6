// Presenting the page model: each cell goes to curses with its glyph and
// colours, and curses sends only what changed since the last refresh. A
// terminal too small for the page shows a notice instead.
#include <curses.h>

#include <string>

#include "screen/code_page.hpp"
#include "screen/terminal_backend.hpp"

namespace quellmar::backend {
namespace {

struct Presented {
  bool utf8 = false;
  bool once = false;
  TextScreen screen;  // what curses was last given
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

void drawCell(int column, int row, const Cell& cell) {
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

bool largeEnough() {
  return LINES >= screenRows && COLS >= screenColumns;
}

void showSizeNotice() {
  erase();
  const std::string notice = "Quellmar needs a terminal of " + std::to_string(screenColumns) +
                             " x " + std::to_string(screenRows) + "; this one is " +
                             std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
  mvaddnstr(0, 0, notice.c_str(), COLS);
  curs_set(0);
  refresh();
  presented.noticeShown = true;
}

bool sameAsPresented(const TextScreen& screen) {
  const TextScreen& last = presented.screen;
  return presented.once && screen.page == last.page && screen.cursorX == last.cursorX &&
         screen.cursorY == last.cursorY && cursorHidden(screen) == cursorHidden(last) &&
         screen.bellCount == last.bellCount;
}

}  // namespace

void setUnicodeGlyphs(bool utf8) {
  presented.utf8 = utf8;
}

void present(const TextScreen& screen) {
  if (!largeEnough()) {
    if (!presented.noticeShown) showSizeNotice();
    presented.once = false;
    return;
  }
  if (sameAsPresented(screen)) return;
  if (presented.noticeShown) {
    erase();  // the notice's cells; curses still sends only what changed
    presented.noticeShown = false;
  }
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      drawCell(column, row, cellAt(screen, column, row));
    }
  }
  for (; presented.bellsSounded < screen.bellCount; ++presented.bellsSounded) beep();
  if (cursorHidden(screen)) {
    curs_set(0);
    leaveok(stdscr, TRUE);
  } else {
    leaveok(stdscr, FALSE);
    move(screen.cursorY - 1, screen.cursorX - 1);
    curs_set(1);
  }
  refresh();
  presented.screen = screen;
  presented.once = true;
}

void presentAfterResize(const TextScreen& screen) {
  presented.once = false;
  presented.noticeShown = false;
  present(screen);
}

}  // namespace quellmar::backend
