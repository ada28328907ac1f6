// The star chart as a page on the whole terminal, opened over the frame by C or c
// in any section. It draws at the terminal's size (at least 80 x 25; a smaller
// terminal gets the size notice) and answers its own keys: the arrows and h, j,
// k, l move the cursor, PgUp and + zoom in, PgDn and - out, Home goes back to
// where it opened, Enter shows the own ship or planet under the cursor in the
// frame, and Esc, C, c and q close it. The frame comes back as it was.
#pragma once

#include "shell/page.hpp"

namespace quellmar {

const Page& chartPage();

// Sets the chart up on the current record of the current section and opens it.
void openChartPage(const ViewContext& view, BrowseState& state);

}  // namespace quellmar
