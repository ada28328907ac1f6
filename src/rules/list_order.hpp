// The order and the filter of a list page: which rows it shows, in which order,
// from cells that hold the text the page draws and, for a number, its value.
// Numbers sort by value and texts ignoring case; rows that compare equal keep
// their record order whichever way the list is sorted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quellmar {

struct ListCell {
  std::string text;                    // code page bytes, as drawn
  std::optional<std::int64_t> number;  // set for a number; a number column's blank has none
  bool warning = false;                // drawn in the warning colour (a value over its maximum)
};

struct ListRow {
  std::uint16_t record = 0;  // the record's number in its section, from 1
  std::vector<ListCell> cells;
  std::string alsoFiltered{};  // text the filter finds beside the cells: a message's lines
};

// Positions (into `rows`) in the order of `column`; a missing cell or value sorts
// after every value, in either direction.
std::vector<std::size_t> sortedRows(std::span<const ListRow> rows, std::size_t column,
                                    bool descending);

// The positions of `order` whose row has a cell, shown or scrolled off, or other
// text holding `filter`, ignoring the case of ASCII letters; an empty filter keeps
// them all.
std::vector<std::size_t> filteredRows(std::span<const ListRow> rows,
                                      std::span<const std::size_t> order, std::string_view filter);

// Whether `text` holds `part`, ignoring the case of ASCII letters.
bool holdsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace quellmar
