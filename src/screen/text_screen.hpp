// TextScreen: the 80 x 25 text page the program draws into, with cursor, cursor
// shape, current window and current colours, and every console operation on it.
// It knows nothing of terminals: the backend copies it out, tests read it back.
// Columns and rows are counted from 1; console positions are window-relative,
// putText and paintBar take screen positions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quellmar {

inline constexpr int screenColumns = 80;
inline constexpr int screenRows = 25;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using TextPage = std::array<Cell, screenColumns * screenRows>;

struct TextWindow {
  int left = 1;
  int top = 1;
  int right = screenColumns;
  int bottom = screenRows;
  friend bool operator==(const TextWindow&, const TextWindow&) = default;
};

struct TextScreen {
  TextPage page{};
  int cursorX = 1;               // screen column
  int cursorY = 1;               // screen row
  std::uint8_t cursorStart = 7;  // cursor shape; start above end hides it
  std::uint8_t cursorEnd = 8;
  TextWindow window{};
  std::uint8_t colours = 0x07;  // foreground + 16 x background, 128 for blink
  unsigned bellCount = 0;       // bells written so far; the terminal sounds new ones
  // Set by the program: every text it writes while browsing comes from a file or is
  // plain, so writeText shows the bytes 7, 8, 10 and 13 as their glyphs instead of
  // obeying them; a name with a bell or a backspace in it must not ring or erase.
  bool controlsAsGlyphs = false;
};

struct ScreenSnapshot {
  TextPage page{};
  std::uint8_t cursorColumn = 1;  // relative to the saved window
  std::uint8_t cursorRow = 1;
  std::uint8_t windowLeft = 1;
  std::uint8_t windowRight = screenColumns;
  std::uint8_t windowTop = 1;
  std::uint8_t windowBottom = screenRows;
};

inline constexpr std::uint8_t attributeOf(int foreground, int background) {
  return static_cast<std::uint8_t>(foreground + 16 * background);
}

// The cell at a screen position; the position must lie on the page.
Cell& cellAt(TextScreen& screen, int column, int row);
const Cell& cellAt(const TextScreen& screen, int column, int row);

// Console operations.
void setWindow(TextScreen& screen, int left, int top, int right, int bottom);
void clearWindow(TextScreen& screen);
void moveCursor(TextScreen& screen, int column, int row);
int cursorColumn(const TextScreen& screen);
int cursorRow(const TextScreen& screen);
void setForeground(TextScreen& screen, int colour);
void setBackground(TextScreen& screen, int colour);
void writeText(TextScreen& screen, std::string_view text, int width = 0);
void writeNumber(TextScreen& screen, std::int64_t number, int width = 0);
void writeChar(TextScreen& screen, char character, int width = 0);
void writeLine(TextScreen& screen);

// Primitives on the page.
void putText(TextScreen& screen, std::string_view text, int column, int row, int foreground,
             int background);
void paintBar(TextScreen& screen, int column, int row, int count, int foreground, int background);
void writeCentred(TextScreen& screen, std::string_view text);
void writeCentredLine(TextScreen& screen, std::string_view text);
ScreenSnapshot saveScreen(const TextScreen& screen);
void restoreScreen(TextScreen& screen, const ScreenSnapshot& snapshot);
void hideCursor(TextScreen& screen);
void showCursor(TextScreen& screen);
bool cursorHidden(const TextScreen& screen);

}  // namespace quellmar
