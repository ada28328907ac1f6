// The fixed frame drawn once before browsing: title bar, player line, the section
// menu with its counts, key help, separator and status bar.
#pragma once

#include "views/view_context.hpp"

namespace quellmar {

// Leaves the view window (columns 3 to 80, rows 13 to 24) current, the colours
// 2 on 0 and the cursor hidden.
void drawSummaryFrame(const ViewContext& view);

}  // namespace quellmar
