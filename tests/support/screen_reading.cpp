#include "support/screen_reading.hpp"

namespace quellmar::testing {

std::string attributesOf(const TextScreen& screen, int column, int row, int length) {
  std::string attributes;
  for (int c = column; c < column + length && c <= screenColumns; ++c) {
    attributes.push_back(static_cast<char>(cellAt(screen, c, row).attribute));
  }
  return attributes;
}

}  // namespace quellmar::testing
