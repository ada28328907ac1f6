// What the section exporters share: the loaded turn they read, and the texts of
// fixed character fields in UTF-8, trimmed as the viewer trims them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "export/cp437.hpp"
#include "rules/bounded_text.hpp"
#include "rules/text.hpp"

namespace quellmar {

// Keys keep the order they are written in: a record reads like its layout, and
// the CSV columns follow the same order.
using Json = nlohmann::ordered_json;

struct ExportContext {
  const ResultData& result;
  const ReferenceData& reference;
  const StartupSettings& settings;
};

inline std::string utf8Text(const BoundedText& text) {
  return utf8FromCp437(text.view());
}

// A field written whole, padding included (friendly codes, the timestamp).
template <std::size_t N>
std::string wholeText(const std::array<char, N>& field) {
  return utf8FromCp437(std::string_view(field.data(), N));
}

template <std::size_t N>
std::string trimmedText(const std::array<char, N>& field) {
  return utf8Text(trimName(fieldText(field)));
}

// The name an entry found by a checked lookup holds, or null for a key that
// selects no entry.
template <std::size_t N>
Json nameOrNull(const std::array<char, N>* field) {
  return field != nullptr ? Json(trimmedText(*field)) : Json(nullptr);
}

// The name of a table entry found by a checked lookup, or null.
template <typename Entry>
Json entryName(const Entry* entry) {
  return entry != nullptr ? Json(trimmedText(entry->name)) : Json(nullptr);
}

// The viewer's race name, trimmed: "unowned" for 0 and for numbers above 11.
inline std::string raceNameText(const ReferenceData& ref, std::uint32_t race) {
  return utf8Text(trimName(raceName(ref, race)));
}

template <std::size_t N>
Json numberList(const std::array<std::uint16_t, N>& values) {
  Json list = Json::array();
  for (std::uint16_t value : values) list.push_back(value);
  return list;
}

}  // namespace quellmar
