// Reading the page model back in tests.
#pragma once

#include <string>

#include "screen/text_screen.hpp"

namespace quellmar {

// `length` characters of a row from a column, cut at the row's end; a whole row.
std::string screenText(const TextScreen& screen, int column, int row, int length);
std::string screenRow(const TextScreen& screen, int row);

}  // namespace quellmar

namespace quellmar::testing {

// The attribute of each cell of a run, as foreground + 16 x background.
std::string attributesOf(const TextScreen& screen, int column, int row, int length);

}  // namespace quellmar::testing
