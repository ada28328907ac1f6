/*
 * Keeps a text page in memory and carries out console output on it. Console writes go byte by byte
 * through writeByte, which stores a cell in the current colours, moves the cursor and wraps or
 * scrolls inside the current window. The cursor is held in screen coordinates, while moveCursor,
 * cursorColumn and cursorRow convert from and to window-relative ones. putText and paintBar bypass
 * window, cursor and current colours and change page cells directly.
 */
#include "screen/text_screen.hpp"

#include <algorithm>
#include <span>
#include <string>

namespace quellmar {
namespace {

bool onPage(int column, int row) {
  return column >= 1 && column <= screenColumns && row >= 1 && row <= screenRows;
}

int windowWidth(const TextScreen& screen) {
  return screen.window.right - screen.window.left + 1;
}
int windowHeight(const TextScreen& screen) {
  return screen.window.bottom - screen.window.top + 1;
}

// A window's part of a row: its first cell looked up (and checked) once, the
// rest taken as the run it is, so that a fill or a copy is one plain loop.
std::span<Cell> rowPart(TextScreen& screen, int row, int fromColumn, int toColumn) {
  // Cells of one row lie next to each other in the page, so the span may run on from the first
  // cell as long as both columns are on that row.
  return {&cellAt(screen, fromColumn, row), static_cast<std::size_t>(toColumn - fromColumn + 1)};
}

void fillRow(TextScreen& screen, int row, int fromColumn, int toColumn) {
  // An empty range has to leave here, before rowPart turns the length into an unsigned count.
  if (fromColumn > toColumn) return;
  const std::span<Cell> cells = rowPart(screen, row, fromColumn, toColumn);
  std::fill(cells.begin(), cells.end(), Cell{' ', screen.colours});
}

// Moves the cursor one row down; at the window's bottom the window scrolls instead.
void lineFeed(TextScreen& screen) {
  const TextWindow& w = screen.window;
  if (screen.cursorY < w.bottom) {
    ++screen.cursorY;
    return;
  }
  // Going from the top down, each row is read before it is overwritten. In a window one row high
  // the loop does nothing and the row is just blanked. The cursor keeps its column in every case.
  for (int row = w.top; row < w.bottom; ++row) {
    const std::span<Cell> below = rowPart(screen, row + 1, w.left, w.right);
    std::copy(below.begin(), below.end(), rowPart(screen, row, w.left, w.right).begin());
  }
  fillRow(screen, w.bottom, w.left, w.right);
}

void writeByte(TextScreen& screen, char character) {
  // 0 is no control: with controlsAsGlyphs every byte goes into a cell.
  switch (screen.controlsAsGlyphs ? 0 : static_cast<std::uint8_t>(character)) {
    case 7:
      ++screen.bellCount;
      return;
    case 8:
      if (screen.cursorX > screen.window.left) --screen.cursorX;
      return;
    case 10:
      lineFeed(screen);
      return;
    case 13:
      screen.cursorX = screen.window.left;
      return;
    default:
      cellAt(screen, screen.cursorX, screen.cursorY) =
          Cell{static_cast<std::uint8_t>(character), screen.colours};
      // The wrap comes right after the window's last column is filled, not with the next
      // character, so writing the bottom-right cell scrolls the window at once.
      if (++screen.cursorX > screen.window.right) {
        screen.cursorX = screen.window.left;
        lineFeed(screen);
      }
  }
}

void writePadding(TextScreen& screen, std::size_t length, int width) {
  for (int pad = static_cast<int>(length); pad < width; ++pad) writeByte(screen, ' ');
}

}  // namespace

Cell& cellAt(TextScreen& screen, int column, int row) {
  // Rows are stored one after another: column 80 of row 25 gives 24 * 80 + 79 = 1999, the last of
  // the 2000 cells.
  return screen.page[static_cast<std::size_t>((row - 1) * screenColumns + (column - 1))];
}

const Cell& cellAt(const TextScreen& screen, int column, int row) {
  return screen.page[static_cast<std::size_t>((row - 1) * screenColumns + (column - 1))];
}

// A rectangle that is reversed or leaves the page is ignored, and window and cursor stay as they
// were. An accepted one puts the cursor in its top-left corner but changes no cell.
void setWindow(TextScreen& screen, int left, int top, int right, int bottom) {
  if (left < 1 || left > right || right > screenColumns) return;
  if (top < 1 || top > bottom || bottom > screenRows) return;
  screen.window = TextWindow{left, top, right, bottom};
  screen.cursorX = left;
  screen.cursorY = top;
}

void clearWindow(TextScreen& screen) {
  for (int row = screen.window.top; row <= screen.window.bottom; ++row) {
    fillRow(screen, row, screen.window.left, screen.window.right);
  }
  screen.cursorX = screen.window.left;
  screen.cursorY = screen.window.top;
}

void moveCursor(TextScreen& screen, int column, int row) {
  // A position outside the window is ignored, not clamped. In a window whose left edge is 11,
  // column 5 becomes screen column 15.
  if (column < 1 || column > windowWidth(screen) || row < 1 || row > windowHeight(screen)) return;
  screen.cursorX = screen.window.left + column - 1;
  screen.cursorY = screen.window.top + row - 1;
}

int cursorColumn(const TextScreen& screen) {
  return screen.cursorX - screen.window.left + 1;
}
int cursorRow(const TextScreen& screen) {
  return screen.cursorY - screen.window.top + 1;
}

void setForeground(TextScreen& screen, int colour) {
  // Colours from 16 up mean blinking: 20 on a current 0x17 gives 0x94, which is colour 4, the old
  // background 1 and the blink bit. A colour below 16 switches blinking off again.
  const int blink = colour >= 16 ? 0x80 : 0;
  screen.colours = static_cast<std::uint8_t>((screen.colours & 0x70) | (colour & 0x0F) | blink);
}

void setBackground(TextScreen& screen, int colour) {
  // The mask 0x8F keeps foreground and blink, and only three bits of the colour count: background
  // 3 turns 0x94 into 0xB4.
  screen.colours = static_cast<std::uint8_t>((screen.colours & 0x8F) | ((colour & 0x07) << 4));
}

void writeText(TextScreen& screen, std::string_view text, int width) {
  // Padding goes in front, so text is right-aligned: 42 in width 5 gets three spaces first. Text
  // longer than the width is written whole.
  writePadding(screen, text.size(), width);
  for (char character : text) writeByte(screen, character);
}

void writeNumber(TextScreen& screen, std::int64_t number, int width) {
  writeText(screen, std::to_string(number), width);
}

void writeChar(TextScreen& screen, char character, int width) {
  writeText(screen, std::string_view(&character, 1), width);
}

void writeLine(TextScreen& screen) {
  screen.cursorX = screen.window.left;  // the line end is always obeyed
  lineFeed(screen);
}

void putText(TextScreen& screen, std::string_view text, int column, int row, int foreground,
             int background) {
  const auto attribute = attributeOf(foreground, background);
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int target = column + static_cast<int>(k);
    // Text is cut at the page's right edge and never wraps; a start off the page draws nothing.
    if (!onPage(target, row)) break;
    cellAt(screen, target, row) = Cell{static_cast<std::uint8_t>(text[k]), attribute};
  }
}

void paintBar(TextScreen& screen, int column, int row, int count, int foreground, int background) {
  const auto attribute = attributeOf(foreground, background);
  for (int k = 0; k < count && onPage(column + k, row); ++k) {
    // Only the attribute changes, so the characters already there stay readable under the bar.
    cellAt(screen, column + k, row).attribute = attribute;
  }
}

void writeCentred(TextScreen& screen, std::string_view text) {
  // Integer division truncates like the original's, so a text of W - 1 or W - 2
  // characters gives column 0 and moveCursor leaves the cursor where it is.
  const int column = (windowWidth(screen) - 1 - static_cast<int>(text.size())) / 2;
  moveCursor(screen, column, cursorRow(screen));
  writeText(screen, text);
}

void writeCentredLine(TextScreen& screen, std::string_view text) {
  writeCentred(screen, text);
  writeLine(screen);
}

ScreenSnapshot saveScreen(const TextScreen& screen) {
  ScreenSnapshot snapshot;
  snapshot.page = screen.page;
  // The cursor is saved relative to the window, as moveCursor expects it on restoring. Current
  // colours, cursor shape and bell count are not part of the snapshot, so a restore leaves them
  // alone.
  snapshot.cursorColumn = static_cast<std::uint8_t>(cursorColumn(screen));
  snapshot.cursorRow = static_cast<std::uint8_t>(cursorRow(screen));
  snapshot.windowLeft = static_cast<std::uint8_t>(screen.window.left);
  snapshot.windowRight = static_cast<std::uint8_t>(screen.window.right);
  snapshot.windowTop = static_cast<std::uint8_t>(screen.window.top);
  snapshot.windowBottom = static_cast<std::uint8_t>(screen.window.bottom);
  return snapshot;
}

void restoreScreen(TextScreen& screen, const ScreenSnapshot& snapshot) {
  screen.page = snapshot.page;
  // The window must come before the cursor: setWindow moves the cursor to the corner, and
  // moveCursor counts from the window then in force.
  setWindow(screen, snapshot.windowLeft, snapshot.windowTop, snapshot.windowRight,
            snapshot.windowBottom);
  moveCursor(screen, snapshot.cursorColumn, snapshot.cursorRow);
}

void hideCursor(TextScreen& screen) {
  screen.cursorStart = 1;
  screen.cursorEnd = 0;
}

void showCursor(TextScreen& screen) {
  screen.cursorStart = 7;
  screen.cursorEnd = 8;
}

bool cursorHidden(const TextScreen& screen) {
  return screen.cursorStart > screen.cursorEnd;
}

}  // namespace quellmar
