// The help page on the whole terminal, opened by ? and F1: PgUp and PgDn turn its
// screenfuls when the keys take more than one; any other key closes it and does
// nothing else, so Esc there does not end the program.
#pragma once

#include <cstddef>

#include "shell/key_table.hpp"

namespace quellmar {

struct HelpPageState {
  std::size_t page = 0;  // the screenful shown, from 0
};

Page helpPage();

// The help page's own keys, for the registry.
RegisteredKeyTable helpKeyTable();

}  // namespace quellmar
