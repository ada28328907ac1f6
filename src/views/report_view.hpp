// The report page on the whole terminal: a title row, the report's lines from
// `top` on (`shown`: those lines, as many as fit or fewer), the line under the
// cursor highlighted, and the keys on the last row.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/change_report.hpp"
#include "screen/display.hpp"

namespace quellmar {

// How many lines the grid shows between its title row and its key row.
int reportRowsShown(const CellGrid& grid);

void drawReportView(CellGrid& grid, const std::vector<ReportLine>& shown, std::size_t top,
                    std::size_t cursor);

}  // namespace quellmar
