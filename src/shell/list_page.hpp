// A section's list as a page on the whole terminal, opened by L from the
// frame (and from the storage page, which the key closes first). It draws at the
// terminal's size (at least 80 x 25; a smaller terminal gets the size notice) and
// answers its own keys: Up, Down, k and j move the bar a row, PgUp and PgDn a
// screenful, Home and End to the first and last row, Left, Right, h and l scroll the
// columns; > and < sort by the next or the previous column, r reverses; / opens
// the filter on the status line; Enter shows the record in the frame; Esc, L
// and q close it, and the frame comes back as it was.
#pragma once

#include <string>

#include "shell/key_table.hpp"
#include "views/list_view.hpp"

namespace quellmar {

// What the list page owns: the list built afresh on the frame's section each time
// it opens, and the filter while it is typed.
struct ListPageState {
  ListState list;
  bool typing = false;
  std::string typed;
};

Page listPage();

// The list's own keys, for the registry.
RegisteredKeyTable listKeyTable();

}  // namespace quellmar
