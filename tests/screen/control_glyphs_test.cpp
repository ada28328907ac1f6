// While the program browses, a text from a file cannot steer the page: bell,
// backspace, line feed and carriage return are put into cells like any other byte.
#include <gtest/gtest.h>

#include <string>

#include "screen/text_screen.hpp"
#include "support/screen_reading.hpp"

namespace quellmar {
namespace {

TEST(ControlGlyphs, WriteTextStoresControlBytesAndObeysNone) {
  TextScreen screen;
  screen.controlsAsGlyphs = true;
  setWindow(screen, 3, 13, 12, 14);
  moveCursor(screen, 1, 1);
  const std::string name = std::string("a\a\b\n\rb") + '\x1b' + '\x7f' + '\x9b' + "0123";
  writeText(screen, name);
  EXPECT_EQ(screen.bellCount, 0u);
  // Ten cells fill the window's first row; the rest wraps to the next as usual.
  EXPECT_EQ(screenText(screen, 3, 13, 10), name.substr(0, 10));
  EXPECT_EQ(screenText(screen, 3, 14, 3), name.substr(10));
  EXPECT_EQ(cursorColumn(screen), 4);
  EXPECT_EQ(cursorRow(screen), 2);
}

}  // namespace
}  // namespace quellmar
