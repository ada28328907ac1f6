// The console operations on the page model: wrapping and scrolling inside the
// window, the control characters, field widths, centring and ignored arguments.
#include <gtest/gtest.h>

#include <string>

#include "screen/text_screen.hpp"
#include "support/screen_reading.hpp"

namespace quellmar {
namespace {

using testing::attributesOf;

// A screen whose every cell is 'x' in 7 on 0, so untouched cells are visible.
TextScreen markedScreen() {
  TextScreen screen;
  for (Cell& cell : screen.page) cell = Cell{'x', 0x07};
  return screen;
}

// Every cell outside the given screen rectangle still holds the mark.
bool outsideUntouched(const TextScreen& screen, int left, int top, int right, int bottom) {
  // Columns and rows count from 1 here, in cellAt and in the rectangle, whose four edges all
  // belong to it. A rectangle of 0, 0, 0, 0 holds no cell, so with it the whole page is compared
  // with the mark.
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      const bool inside = column >= left && column <= right && row >= top && row <= bottom;
      if (!inside && cellAt(screen, column, row) != Cell{'x', 0x07}) return false;
    }
  }
  return true;
}

// The marked cells around the window show whether a scroll moved anything beyond it. The wrap
// after a full row comes at once, not with the next character: 'd' fills column 4 and 'e' starts
// row 2.
TEST(Console, WritingWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  TextScreen screen = markedScreen();
  setWindow(screen, 3, 13, 6, 14);  // 4 columns, 2 rows
  setForeground(screen, 2);
  setBackground(screen, 0);
  // Clearing also puts the cursor in the window's first cell, which is where the text below has to
  // start.
  clearWindow(screen);
  writeText(screen, "abcdefgh");  // fills both rows; the last 'h' wraps below and scrolls
  // The scroll has moved the second row, "efgh", up to screen row 13, over "abcd", and left row 14
  // blank for the cursor.
  EXPECT_EQ(screenText(screen, 3, 13, 4), "efgh");
  EXPECT_EQ(screenText(screen, 3, 14, 4), "    ");
  // The row that scrolls in takes the current colours: 2 on 0 is 2 + 16 * 0, the byte 0x02.
  EXPECT_EQ(attributesOf(screen, 3, 14, 4), std::string(4, '\x02'));
  EXPECT_EQ(cursorColumn(screen), 1);
  EXPECT_EQ(cursorRow(screen), 2);
  EXPECT_TRUE(outsideUntouched(screen, 3, 13, 6, 14));
}

TEST(Console, LastCellOfTheWholeScreenScrollsTheScreenUp) {
  TextScreen screen;
  // putText is given its own colours and leaves the current ones alone, so the row that scrolls in
  // later takes its background from setBackground, not from these calls.
  putText(screen, "top", 1, 1, 7, 0);
  putText(screen, "second", 1, 2, 7, 0);
  setBackground(screen, 1);
  moveCursor(screen, 80, 25);
  writeText(screen, "z");
  EXPECT_EQ(screenText(screen, 1, 1, 6), "second");
  // The 'z' was written in row 25, and the scroll that followed at once carried it up to row 24.
  EXPECT_EQ(cellAt(screen, 80, 24).character, 'z');
  EXPECT_EQ(screenRow(screen, 25), std::string(80, ' '));
  // Only the background was set, so the new row has the screen's initial foreground 7 on
  // background 1.
  EXPECT_EQ(cellAt(screen, 40, 25).attribute, attributeOf(7, 1));
  EXPECT_EQ(cursorColumn(screen), 1);
  EXPECT_EQ(cursorRow(screen), 25);
}

TEST(Console, ControlCharactersMoveTheCursorAndStoreNothing) {
  TextScreen screen = markedScreen();
  // Ten columns by three rows: window row 3 is screen row 7, and column 10 is the first one to the
  // left of the window.
  setWindow(screen, 11, 5, 20, 7);
  moveCursor(screen, 4, 2);
  writeText(screen, "\a");
  EXPECT_EQ(screen.bellCount, 1u);
  EXPECT_EQ(cursorColumn(screen), 4);
  writeText(screen, "\b");
  EXPECT_EQ(cursorColumn(screen), 3);
  // Line feed and carriage return are separate moves. The column has to stay at 3 here, and only
  // the "\r" below brings it to 1.
  writeText(screen, "\n");  // same column, next row
  EXPECT_EQ(cursorColumn(screen), 3);
  EXPECT_EQ(cursorRow(screen), 3);
  writeText(screen, "\r");
  EXPECT_EQ(cursorColumn(screen), 1);
  writeText(screen, "\b");  // already in the first column
  EXPECT_EQ(cursorColumn(screen), 1);
  EXPECT_TRUE(outsideUntouched(screen, 0, 0, 0, 0));  // no cell changed

  writeText(screen, "\n");  // line feed in the bottom row scrolls the window
  EXPECT_EQ(cursorRow(screen), 3);
  // The cursor cannot go below window row 3, so the rows move up instead and the bottom one comes
  // in blank, while column 10 beside it keeps its mark.
  EXPECT_EQ(screenText(screen, 11, 7, 10), "          ");
  EXPECT_EQ(screenText(screen, 10, 7, 1), "x");
}

// After "abc" the cursor is in column 4, so column 1 shows the carriage return and row 2 the line
// feed; with either one missing, one of the checks fails.
TEST(Console, WriteLineIsCarriageReturnAndLineFeed) {
  TextScreen screen;
  setWindow(screen, 5, 2, 30, 10);
  writeText(screen, "abc");
  writeLine(screen);
  EXPECT_EQ(cursorColumn(screen), 1);
  EXPECT_EQ(cursorRow(screen), 2);
}

TEST(Console, FieldWidthsPadOnTheLeftAndNeverCut) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; one
    // that captured a variable would not convert to it.
    void (*write)(TextScreen&);
    const char* shown;
  };
  const Case cases[] = {
      {"one-digit number, width 5", [](TextScreen& s) { writeNumber(s, 0, 5); }, "    0|"},
      {"negative number", [](TextScreen& s) { writeNumber(s, -5, 4); }, "  -5|"},
      {"longer than the width", [](TextScreen& s) { writeNumber(s, 12345, 2); }, "12345|"},
      {"width 0", [](TextScreen& s) { writeText(s, "ab", 0); }, "ab|"},
      {"text", [](TextScreen& s) { writeText(s, "ab", 4); }, "  ab|"},
      {"character", [](TextScreen& s) { writeChar(s, 'q', 3); }, "  q|"},
      {"turn of one digit", [](TextScreen& s) { writeNumber(s, 7, 2); }, " 7|"},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    c.write(screen);
    // The bar marks where the field ended. For -5 in width 4 the row reads two blanks, "-5" and
    // then the bar, so padding put on the right would push the bar away from the digits.
    writeText(screen, "|");
    const std::string shown = c.shown;
    EXPECT_EQ(screenText(screen, 1, 1, static_cast<int>(shown.size())), shown) << c.what;
  }
}

// The expected columns agree with W / 2 - L / 2 - 1 in whole numbers, W being the window's width
// and L the text's length: 40 - 8 - 1 = 31 and 40 - 7 - 1 = 32. For W = 20, lengths 18 and 19 give
// 10 - 9 - 1 = 0, which is no column of the window, so the text starts at the cursor.
TEST(Console, CentringPutsTheTextOneOrTwoLeftOfTheMiddle) {
  struct Case {
    int left, right;  // window columns
    int length;       // of the text
    int startColumn;  // window column where the text starts; 2 is where the cursor was
  };
  const Case cases[] = {
      {1, 80, 16, 31}, {2, 79, 16, 30},
      {1, 80, 15, 32}, {1, 20, 19, 2},  // W - 1: stays at the cursor
      {1, 20, 18, 2},                   // W - 2: stays at the cursor
      {1, 20, 17, 1},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    setWindow(screen, c.left, 3, c.right, 10);
    // Column 2 differs from the 1 that a length of 17 gives, so staying at the cursor can be told
    // from moving to the first column. Window row 2 is screen row 4, since the window starts at
    // row 3.
    moveCursor(screen, 2, 2);
    const std::string text(static_cast<std::size_t>(c.length), 'T');
    writeCentred(screen, text);
    // Window column to screen column: in the window from 2 to 79, column 30 is screen column 2 +
    // 30 - 1 = 31.
    const int screenColumn = c.left + c.startColumn - 1;
    EXPECT_EQ(screenText(screen, screenColumn, 4, c.length), text)
        << "window " << c.left << "-" << c.right << ", length " << c.length;
    EXPECT_EQ(cellAt(screen, screenColumn - 1, 4).character, ' ');
  }
}

TEST(Console, CentredLineEndsTheLine) {
  TextScreen screen;
  setWindow(screen, 1, 1, 80, 15);
  writeCentredLine(screen, "- Quellmar 1.0 -");
  EXPECT_EQ(screenText(screen, 31, 1, 16), "- Quellmar 1.0 -");
  EXPECT_EQ(cursorColumn(screen), 1);
  EXPECT_EQ(cursorRow(screen), 2);
}

// The table has each edge just off the screen, both pairs of edges in the wrong order, and a
// negative left edge. A refused window must be ignored whole, not clipped to the screen.
TEST(Console, InvalidWindowsLeaveWindowAndCursorUnchanged) {
  const TextWindow bad[] = {
      {0, 1, 80, 25}, {1, 0, 80, 25}, {1, 1, 81, 25}, {1, 1, 80, 26},
      {10, 1, 9, 25}, {1, 10, 80, 9}, {-5, 1, 3, 4},
  };
  for (const TextWindow& w : bad) {
    TextScreen screen;
    // Neither this window nor the cursor position is a starting value, so a refusal that reset
    // them would be noticed.
    setWindow(screen, 3, 13, 80, 24);
    moveCursor(screen, 4, 5);
    setWindow(screen, w.left, w.top, w.right, w.bottom);
    EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}))
        << w.left << "," << w.top << "," << w.right << "," << w.bottom;
    EXPECT_EQ(cursorColumn(screen), 4);
    EXPECT_EQ(cursorRow(screen), 5);
  }
  TextScreen screen;
  setWindow(screen, 80, 25, 80, 25);  // one cell is a window
  EXPECT_EQ(screen.window, (TextWindow{80, 25, 80, 25}));
}

TEST(Console, CursorPositionsOutsideTheWindowAreIgnored) {
  // In a window of 78 by 12 these are the first positions past each edge, and one negative column.
  const int bad[][2] = {{0, 1}, {1, 0}, {79, 1}, {1, 13}, {-1, 2}};
  for (const auto& position : bad) {
    TextScreen screen;
    setWindow(screen, 3, 13, 80, 24);  // 78 x 12
    moveCursor(screen, 7, 8);
    // The cursor must stay at 7, 8; being clamped to the nearest edge would fail as well.
    moveCursor(screen, position[0], position[1]);
    EXPECT_EQ(cursorColumn(screen), 7) << position[0] << "," << position[1];
    EXPECT_EQ(cursorRow(screen), 8);
  }
  TextScreen screen;
  setWindow(screen, 3, 13, 80, 24);
  moveCursor(screen, 78, 12);
  // cursorX and cursorY hold screen positions, while moveCursor takes window positions: 3 + 78 - 1
  // = 80 and 13 + 12 - 1 = 24.
  EXPECT_EQ(screen.cursorX, 80);
  EXPECT_EQ(screen.cursorY, 24);
}

TEST(Console, ClearWindowFillsOnlyTheWindowInTheCurrentColours) {
  TextScreen screen = markedScreen();
  setWindow(screen, 3, 13, 80, 24);
  setForeground(screen, 2);
  setBackground(screen, 0);
  // Away from the first cell, so that the last two checks show clearWindow moving the cursor
  // there.
  moveCursor(screen, 9, 9);
  clearWindow(screen);
  EXPECT_TRUE(outsideUntouched(screen, 3, 13, 80, 24));
  EXPECT_EQ(screenText(screen, 3, 24, 78), std::string(78, ' '));
  EXPECT_EQ(attributesOf(screen, 3, 13, 78), std::string(78, '\x02'));
  EXPECT_EQ(cursorColumn(screen), 1);
  EXPECT_EQ(cursorRow(screen), 1);
}

TEST(Console, ColoursKeepTheOtherHalf) {
  TextScreen screen;
  // The attribute byte keeps the foreground in its low four bits, the background in the next three
  // and blink in the top one, and each setter must leave the other's bits as they were.
  screen.colours = attributeOf(2, 0);
  setBackground(screen, 4);
  EXPECT_EQ(screen.colours, attributeOf(2, 4));
  setForeground(screen, 15);
  EXPECT_EQ(screen.colours, attributeOf(15, 4));
  setForeground(screen, 16 + 14);  // the low four bits, blinking
  // 30 is 16 + 14: the 16 turns blink on and 14 is the colour, so the byte is 128 + 16 * 4 + 14 =
  // 206.
  EXPECT_EQ(screen.colours, 128 + attributeOf(14, 4));
  setBackground(screen, 9);  // the low three bits; blink stays
  // 9 is 1001 in binary and its low three bits are 1. The fourth bit must not spill into blink,
  // which is set here only because it was set before.
  EXPECT_EQ(screen.colours, 128 + attributeOf(14, 1));
  setForeground(screen, 3);  // blink goes with a plain foreground
  EXPECT_EQ(screen.colours, attributeOf(3, 1));
}

TEST(Primitives, PutTextAndPaintBarTouchOnlyTheirCells) {
  TextScreen screen = markedScreen();
  setWindow(screen, 3, 13, 80, 24);
  moveCursor(screen, 2, 2);
  screen.colours = attributeOf(2, 0);
  const TextScreen before = screen;

  putText(screen, "[Esc] Exit", 2, 25, 15, 2);  // below the window: no check, no scroll
  putText(screen, "", 5, 5, 15, 4);
  // The length is passed because the zero byte would otherwise end the string after one character.
  // The three bytes fill columns 78 to 80, up to the edge of the row.
  putText(screen, std::string("\x18\x00\x1b", 3), 78, 1, 15, 0);  // every byte stored
  paintBar(screen, 2, 5, 20, 15, 4);
  paintBar(screen, 2, 6, 0, 15, 4);

  EXPECT_EQ(screenText(screen, 2, 25, 10), "[Esc] Exit");
  EXPECT_EQ(attributesOf(screen, 2, 25, 10), std::string(10, attributeOf(15, 2)));
  EXPECT_EQ(screenText(screen, 78, 1, 3), std::string("\x18\x00\x1b", 3));
  // paintBar changes attributes only, so the marks under the bar stay.
  EXPECT_EQ(screenText(screen, 2, 5, 20), std::string(20, 'x'));
  EXPECT_EQ(attributesOf(screen, 2, 5, 20), std::string(20, attributeOf(15, 4)));
  EXPECT_EQ(cellAt(screen, 22, 5), (Cell{'x', 0x07}));
  EXPECT_EQ(cellAt(screen, 1, 5), (Cell{'x', 0x07}));
  EXPECT_EQ(cellAt(screen, 2, 6), (Cell{'x', 0x07}));

  EXPECT_EQ(screen.window, before.window);
  EXPECT_EQ(screen.cursorX, before.cursorX);
  EXPECT_EQ(screen.cursorY, before.cursorY);
  EXPECT_EQ(screen.colours, before.colours);
  int changed = 0;
  // A cell counts once if its character or its attribute differs, so a write to any cell not
  // checked above would raise the total past 33.
  for (std::size_t k = 0; k < screen.page.size(); ++k) changed += screen.page[k] != before.page[k];
  EXPECT_EQ(changed, 10 + 3 + 20);
}

TEST(Primitives, RestoreBringsBackPageWindowAndCursorCell) {
  TextScreen screen;
  putText(screen, "Quellmar 1.02", 1, 2, 7, 0);
  setWindow(screen, 1, 1, 80, 25);
  moveCursor(screen, 1, 4);
  const ScreenSnapshot snapshot = saveScreen(screen);

  // Everything the snapshot holds is changed before the restore: the page, the window and the
  // cursor.
  setForeground(screen, 15);
  setBackground(screen, 2);
  clearWindow(screen);
  setWindow(screen, 3, 13, 78, 24);
  moveCursor(screen, 10, 3);
  restoreScreen(screen, snapshot);

  EXPECT_EQ(screen.page, snapshot.page);
  EXPECT_EQ(screen.window, (TextWindow{1, 1, 80, 25}));
  EXPECT_EQ(screen.cursorX, 1);
  EXPECT_EQ(screen.cursorY, 4);

  // A snapshot taken inside a window keeps the window-relative cursor.
  setWindow(screen, 5, 10, 60, 20);
  moveCursor(screen, 3, 2);
  const ScreenSnapshot inner = saveScreen(screen);
  EXPECT_EQ(inner.cursorColumn, 3);
  EXPECT_EQ(inner.windowLeft, 5);
  EXPECT_EQ(inner.windowBottom, 20);
  // With the whole screen as window, column 3 and row 2 would be screen cell 3, 2. The restore has
  // to bring the inner window back for the cursor to land at 5 + 3 - 1 = 7 and 10 + 2 - 1 = 11.
  setWindow(screen, 1, 1, 80, 25);
  restoreScreen(screen, inner);
  EXPECT_EQ(screen.cursorX, 7);
  EXPECT_EQ(screen.cursorY, 11);
}

TEST(Primitives, CursorShapes) {
  TextScreen screen;
  hideCursor(screen);
  EXPECT_TRUE(cursorHidden(screen));
  // The hidden shape has its start past its end.
  EXPECT_EQ(screen.cursorStart, 1);
  EXPECT_EQ(screen.cursorEnd, 0);
  showCursor(screen);
  EXPECT_FALSE(cursorHidden(screen));
  EXPECT_EQ(screen.cursorStart, 7);
  EXPECT_EQ(screen.cursorEnd, 8);
}

}  // namespace
}  // namespace quellmar
