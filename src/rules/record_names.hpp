// The texts of fixed character fields and table names in UTF-8, trimmed as the
// viewer trims them, or null where a key selects no entry: as the export writes them
// and the comparison of two turns names its records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/reference_data.hpp"
#include "rules/bounded_text.hpp"
#include "rules/cp437.hpp"
#include "rules/text.hpp"

namespace quellmar {

inline std::string utf8Text(const BoundedText& text) {
  return utf8FromCp437(text.view());
}

template <std::size_t N>
std::string trimmedText(const std::array<char, N>& field) {
  return utf8FromCp437(trimmedName(std::string_view(field.data(), N)));
}

// The name an entry found by a checked lookup holds, or null for a key that
// selects no entry.
template <std::size_t N>
std::optional<std::string> nameOrNull(const std::array<char, N>* field) {
  if (field == nullptr) return std::nullopt;
  return trimmedText(*field);
}

// The name of a table entry found by a checked lookup, or null.
template <typename Entry>
std::optional<std::string> entryName(const Entry* entry) {
  if (entry == nullptr) return std::nullopt;
  return trimmedText(entry->name);
}

// The viewer's race name, trimmed: "unowned" for 0, as the viewer shows it. A number
// above 11 names no race, so it gives null where the viewer also says "unowned".
inline std::optional<std::string> raceNameText(const ReferenceData& ref, std::uint32_t race) {
  if (race > raceCount) return std::nullopt;
  return utf8Text(trimName(raceName(ref, race)));
}

}  // namespace quellmar
