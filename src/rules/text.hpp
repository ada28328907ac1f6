// The small text functions every view uses: trimmed names, race names, numbers as
// decimal text, and the marker shown for a key that selects no table entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/reference_data.hpp"
#include "rules/bounded_text.hpp"

namespace quellmar {

// Drops trailing blanks (unless all are blanks), then cuts before the first NUL.
BoundedText trimName(const BoundedText& text);
// The same cut as a view of the characters, for searches that copy nothing.
std::string_view trimmedName(std::string_view chars);

// Race (player) 1 to 11: its 20-character short name, untrimmed; otherwise "unowned".
BoundedText raceName(const ReferenceData& ref, std::uint32_t race);

BoundedText longText(std::int32_t value);
BoundedText wordText(std::uint16_t value);
// Any whole number, for values computed wider than the game's own types.
BoundedText numberText(std::int64_t value);
// A whole number as decimal text at the end of `text`.
void appendNumber(std::string& text, std::int64_t value);

// What a view shows where a key from the file selects no entry: "?" and the key,
// padded with blanks to the width of the name it stands for.
BoundedText markerText(std::uint32_t key, std::size_t width);

// The name field of an entry found by a checked lookup, whole, or the marker.
template <std::size_t N>
BoundedText nameOrMarker(const std::array<char, N>* field, std::uint32_t key) {
  return field != nullptr ? fieldText(*field) : markerText(key, N);
}

}  // namespace quellmar
