// Shared by the ship and target page tests: the screen as the browse loop leaves it
// before a view, and rows read back without their trailing blanks.
#pragma once

#include <string>

#include "screen/text_screen.hpp"
#include "support/screen_reading.hpp"

namespace quellmar::testing {

inline void prepareViewWindow(TextScreen& screen) {
  setWindow(screen, 3, 13, 80, 24);
  setForeground(screen, 2);
  setBackground(screen, 0);
  clearWindow(screen);
  putText(screen, std::string(20, ' '), 35, 7, 2, 0);
  putText(screen, std::string(33, ' '), 45, 25, 15, 2);
}

// The text of a row from a column to the page's edge, trailing blanks removed.
inline std::string shownText(const TextScreen& screen, int column, int row, int length = 80) {
  std::string text = screenText(screen, column, row, length);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace quellmar::testing
