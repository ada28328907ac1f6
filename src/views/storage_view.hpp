// The two-column layout of the storage page: entries go down window column 1
// from row 2 to row 12, then down column 40 from row 1 to row 12; the rest is
// left out. Apart for tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "screen/text_screen.hpp"

namespace quellmar {

struct StorageLayout {
  std::uint16_t column = 1;          // window column of the next entry: 1 or 40
  std::uint16_t row = 2;             // window row of the next entry
  std::uint16_t rowAtSeparator = 2;  // the row when the current list began
};

// Writes `text` at the cursor and moves it to the next slot; once both columns
// are full, does nothing.
void placeStorageEntry(TextScreen& screen, StorageLayout& layout, std::string_view text);

}  // namespace quellmar
