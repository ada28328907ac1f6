/*
 * Sorts and filters a list without moving its rows: sortedRows builds a permutation of positions
 * into the span, and filteredRows copies out of such a permutation the positions whose row
 * matches. The filter keeps the sequence it is given, so sorting first and filtering afterwards
 * gives a sorted view. Positions refer to the rows they were made from and must be rebuilt when
 * those change.
 */
#include "rules/list_order.hpp"

#include <algorithm>
#include <numeric>

namespace quellmar {
namespace {

char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Negative, zero or positive as a goes before, with or after b, ascending.
int compareTexts(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned so that code page bytes from 128 up sort after ASCII even where char is
    // signed.
    const auto x = static_cast<unsigned char>(folded(a[i]));
    const auto y = static_cast<unsigned char>(folded(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const ListCell* cellOf(const ListRow& row, std::size_t column) {
  return column < row.cells.size() ? &row.cells[column] : nullptr;
}

bool hasValue(const ListCell* cell) {
  return cell != nullptr && (cell->number.has_value() || !cell->text.empty());
}

int compareValues(const ListCell& a, const ListCell& b) {
  if (a.number && b.number) return *a.number < *b.number ? -1 : (*a.number > *b.number ? 1 : 0);
  // Reached with at least one number missing, so the two differ exactly when one cell has a
  // number. A descending sort reverses this too and puts texts first.
  if (a.number != b.number) return a.number ? -1 : 1;  // numbers before texts
  return compareTexts(a.text, b.text);
}

}  // namespace

std::vector<std::size_t> sortedRows(std::span<const ListRow> rows, std::size_t column,
                                    bool descending) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
    const ListRow& a = rows[left];
    const ListRow& b = rows[right];
    const ListCell* x = cellOf(a, column);
    const ListCell* y = cellOf(b, column);
    const bool xHas = hasValue(x);
    const bool yHas = hasValue(y);
    // Decided before the direction is looked at, which keeps blanks last in a descending sort as
    // well.
    if (xHas != yHas) return xHas;
    if (xHas) {
      const int by = compareValues(*x, *y);
      if (by != 0) return descending ? by > 0 : by < 0;
    }
    return a.record < b.record;
  });
  return order;
}

bool holdsIgnoringCase(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  if (part.size() > text.size()) return false;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    std::size_t i = 0;
    while (i < part.size() && folded(text[at + i]) == folded(part[i])) ++i;
    if (i == part.size()) return true;
  }
  return false;
}

std::vector<std::size_t> filteredRows(std::span<const ListRow> rows,
                                      std::span<const std::size_t> order, std::string_view filter) {
  std::vector<std::size_t> kept;
  kept.reserve(order.size());
  for (const std::size_t position : order) {
    if (position >= rows.size()) continue;
    const ListRow& row = rows[position];
    // Each cell is searched on its own, so a match cannot span two columns, and a number is found
    // by its drawn digits.
    if (filter.empty() || holdsIgnoringCase(row.alsoFiltered, filter) ||
        std::any_of(row.cells.begin(), row.cells.end(),
                    [&](const ListCell& cell) { return holdsIgnoringCase(cell.text, filter); })) {
      kept.push_back(position);
    }
  }
  return kept;
}

}  // namespace quellmar
