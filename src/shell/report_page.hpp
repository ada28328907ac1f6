// The report page on the whole terminal, opened by D: what needs a look in the
// turn, then what changed since the older turn of --since. The comparison is made
// when the page opens, and a line is worded when it is shown; Up, Down, PgUp, PgDn, Home and End
// move the cursor line, Enter on a line that names a record shows that record in the frame, Esc, D
// and q close it back to the frame as it was.
#pragma once

#include <cstddef>
#include <vector>

#include "shell/key_table.hpp"
#include "shell/report_lines.hpp"

namespace quellmar {

struct ReportPageState {
  ReportLines lines;
  std::size_t top = 0;          // the first line shown
  std::size_t cursor = 0;       // the line Enter acts on
  bool backFromRecord = false;  // Enter showed a record: opened again, the page is where it was
};

Page reportPage();

// The report page's own keys, for the registry.
RegisteredKeyTable reportKeyTable();

}  // namespace quellmar
