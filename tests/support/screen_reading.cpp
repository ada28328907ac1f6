/*
 * Turns cells of the page model into strings, one byte for each cell, so that tests can compare
 * runs of text or of colours with one expectation.
 */
#include "support/screen_reading.hpp"

namespace quellmar {

std::string screenText(const TextScreen& screen, int column, int row, int length) {
  std::string text;
  const bool rowOnPage = row >= 1 && row <= screenRows;
  // A row off the page or a start column below 1 gives an empty string; a run past the right edge
  // comes back shorter than asked.
  for (int c = column; rowOnPage && c >= 1 && c < column + length && c <= screenColumns; ++c) {
    text.push_back(static_cast<char>(cellAt(screen, c, row).character));
  }
  return text;
}

std::string screenRow(const TextScreen& screen, int row) {
  return screenText(screen, 1, row, screenColumns);
}

}  // namespace quellmar

namespace quellmar::testing {

std::string attributesOf(const TextScreen& screen, int column, int row, int length) {
  std::string attributes;
  for (int c = column; c < column + length && c <= screenColumns; ++c) {
    attributes.push_back(static_cast<char>(cellAt(screen, c, row).attribute));
  }
  return attributes;
}

}  // namespace quellmar::testing
