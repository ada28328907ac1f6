/*
 * Puts a ten-character label into columns 2 to 11 of row 25 and checks that it stays there, with
 * column 12 blank.
 */
#include "screen/text_screen.hpp"
#include "support/screen_reading.hpp"

#include <gtest/gtest.h>

namespace quellmar {
namespace {

TEST(TextScreen, PutTextInTheBottomRowDoesNotScroll) {
  TextScreen screen;
  putText(screen, "[Esc] Exit", 2, 25, 15, 2);
  EXPECT_EQ(screenText(screen, 2, 25, 10), "[Esc] Exit");
  EXPECT_EQ(cellAt(screen, 2, 25).attribute, attributeOf(15, 2));
  EXPECT_EQ(cellAt(screen, 12, 25).character, ' ');
}

}  // namespace
}  // namespace quellmar
