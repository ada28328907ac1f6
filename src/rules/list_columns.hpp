// What a section's list page shows: a column per value a player scans the section
// for, and a row per record. The values come from each record's field list and its
// computed values, asked by the export's names, or from the lookups the pages make
// (a hull's name, a race's name), so that no value is spelled a second time here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/computed_values.hpp"
#include "rules/list_order.hpp"
#include "rules/sections.hpp"

namespace quellmar {

struct ListColumn {
  std::string_view header;
  // The export's name of the value it shows or, for a name looked up, of the number
  // it is looked up by; empty where the list works the value out itself.
  std::string_view field;
  bool number = true;  // right-aligned, sorted by value
  bool fills = false;  // a text that takes the width the other columns leave
};

struct ListTable {
  std::vector<ListColumn> columns;
  std::vector<ListRow> rows;  // in record order, one cell per column
};

// The list of section 1 (Ships) to 7 (Scores), as the menu numbers them. Texts are
// code page bytes, as the pages draw them.
ListTable sectionList(int section, const ResultData& result, const ComputeContext& context);

// The same columns with one row, the record at `position` (from 0) of Ships to
// Targets or of Scores; no row beyond the section's records, nothing for Messages
// and VCRs.
ListTable sectionListRow(int section, const ResultData& result, std::size_t position,
                         const ComputeContext& context);

}  // namespace quellmar
