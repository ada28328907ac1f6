// Presenting a grid of cells: each cell goes to curses with its glyph and
// colours, and curses sends only what changed since the last refresh. A
// terminal too small for the grid shows a notice instead.
#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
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

// A row whose cells moved right (the star chart's map after a Left key) would be
// written again cell by cell: curses deletes characters to move a row left but
// never inserts them to move it right. So the backend inserts them itself: the
// terminal's insert-character, the same on curses' copy of the terminal (curscr)
// and of the page (stdscr), and then only the cells that still differ are drawn.
constexpr std::size_t widestShift = 4;
// A shift costs a cursor move and the insert, some ten bytes; a changed cell that
// curses writes costs its move and colours too, so one cell fewer pays for it.
constexpr std::size_t shiftCostInCells = 1;

// The cells of `now` from `first` on that differ from `before` moved right by
// `by` (blanks coming in), stopping once they reach `limit`.
std::size_t differingAfterShift(const Cell* now, const Cell* before, std::size_t first,
                                std::size_t width, std::size_t by, std::size_t limit) {
  std::size_t differing = 0;
  for (std::size_t column = first; column < width && differing < limit; ++column) {
    const Cell moved = column >= first + by ? before[column - by] : Cell{};
    differing += now[column] != moved;
  }
  return differing;
}

struct RowShift {
  std::size_t first = 0;
  std::size_t by = 0;       // 0: no shift pays
  std::size_t plain = 0;    // cells to draw without the shift
  std::size_t shifted = 0;  // with it, its cost counted in
};

RowShift bestShift(const Cell* now, const Cell* before, std::size_t width) {
  std::size_t first = 0;
  while (first < width && now[first] == before[first]) ++first;
  if (first == width) return {};
  const std::size_t plain = differingAfterShift(now, before, first, width, 0, width);
  RowShift best{first, 0, plain, plain};
  for (std::size_t by = 1; by <= widestShift && first + by < width; ++by) {
    const std::size_t differing =
        differingAfterShift(now, before, first, width, by, best.shifted) + shiftCostInCells;
    if (differing < best.shifted) {
      best.by = by;
      best.shifted = differing;
    }
  }
  // From the row's start where that costs no more cells: the cursor then goes
  // from row to row in the first column, the cheapest moves there are.
  if (best.by != 0 && first != 0 &&
      differingAfterShift(now, before, 0, width, best.by, width) + shiftCostInCells <=
          best.shifted) {
    best.first = 0;
  }
  return best;
}

// Only when the whole grid moved right, as the map does: a grid that moved up or
// down has rows that look shifted by chance, and curses scrolls those itself.
std::vector<RowShift> rowShifts(const CellFrame& frame, const Cell* before) {
  const auto width = static_cast<std::size_t>(frame.size.width);
  std::vector<RowShift> shifts(static_cast<std::size_t>(frame.size.height));
  std::size_t plain = 0;
  std::size_t shifted = 0;
  for (std::size_t row = 0; row < shifts.size(); ++row) {
    shifts[row] = bestShift(frame.cells + row * width, before + row * width, width);
    plain += shifts[row].plain;
    shifted += shifts[row].shifted;
  }
  if (shifted * 2 > plain) shifts.assign(shifts.size(), RowShift{});
  return shifts;
}

void insertBlanks(WINDOW* window, int row, int column, std::size_t count) {
  const wchar_t text[2] = {L' ', L'\0'};
  cchar_t blank;
  setcchar(&blank, text, A_NORMAL, 0, nullptr);
  wmove(window, row, column);
  for (std::size_t k = 0; k < count; ++k) wins_wch(window, &blank);
}

// Where the last shift left the terminal's cursor, -1 before the first of a present.
struct CursorAt {
  int row = -1;
  int column = -1;
};

// Moves the terminal's row and both of curses' copies of it; `presented` row too.
void shiftRowRight(int row, RowShift shift, Cell* before, std::size_t width, CursorAt& cursor) {
  const int column = static_cast<int>(shift.first);
  // From an unknown place (-1) curses addresses the cursor directly; either way it
  // then knows where the cursor is. The move and the insert go into the standard
  // output's buffer, which present() flushes before curses writes the page.
  mvcur(cursor.row, cursor.column, row - 1, column);
  putp(tiparm(parm_ich, static_cast<int>(shift.by)));
  cursor = CursorAt{row - 1, column};
  insertBlanks(curscr, row - 1, column, shift.by);
  insertBlanks(stdscr, row - 1, column, shift.by);
  std::copy_backward(before + shift.first, before + width - shift.by, before + width);
  std::fill(before + shift.first, before + shift.first + shift.by, Cell{});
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
  // The inserted blanks take the current background, which after a refresh is
  // pair 0's black only on a terminal that erases in the background colour.
  const bool canInsert = usableString(parm_ich) && back_color_erase;
  const std::vector<RowShift> shifts =
      everyCell || !canInsert ? std::vector<RowShift>{} : rowShifts(frame, presented.cells.data());
  CursorAt shifted;
  for (int row = 1; row <= frame.size.height; ++row) {
    const std::size_t start = static_cast<std::size_t>(row - 1) * width;
    const Cell* cells = frame.cells + start;
    Cell* before = presented.cells.data() + (everyCell ? 0 : start);
    if (!everyCell && std::equal(cells, cells + width, before)) continue;
    if (!shifts.empty() && shifts[static_cast<std::size_t>(row - 1)].by != 0) {
      shiftRowRight(row, shifts[static_cast<std::size_t>(row - 1)], before, width, shifted);
    }
    for (std::size_t column = 0; column < width; ++column) {
      if (everyCell || cells[column] != before[column]) {
        drawCell(static_cast<int>(column) + 1, row, cells[column]);
      }
    }
  }
  if (shifted.row >= 0) std::fflush(stdout);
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
