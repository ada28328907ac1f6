// Finding a record by what the player reads on its page: names and message texts
// case-insensitively, and a whole number as a ship ID, planet number or target ID.
// Sections are numbered as the menu lists them (sections.hpp); the records of
// Scores are its three pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/sections.hpp"

namespace quellmar {

struct FindQuery {
  std::string folded;               // the typed text, its letters in lower case
  std::optional<std::uint16_t> id;  // a whole number, typed with or without "#"
};

FindQuery makeFindQuery(std::string_view typed);

// Records the find looks at in a section: its count, and 3 pages for Scores.
std::uint16_t findRecordCount(const ResultData& result, int section);

// Whether the record's page shows the text (or is the record of that ID). For a
// message, `line` is set to the first line (1-based) that holds the text, else 0.
bool findMatches(const ResultData& result, const ReferenceData& ref, const FindQuery& query,
                 int section, std::uint16_t record, std::size_t& line);

struct FindHit {
  int section = 0;
  std::uint16_t record = 0;
  std::size_t line = 0;  // in Messages the matching line, otherwise 0
};

enum class FindDirection { forward, backward };

// The first match from the record after `record` of `section` on, through the
// following sections in menu order and round to the record itself (backward: the
// record before, the sections above, round). A record number above the section's
// count stands for its last record, as the views show it.
std::optional<FindHit> findFrom(const ResultData& result, const ReferenceData& ref,
                                const FindQuery& query, int section, std::uint16_t record,
                                FindDirection direction);

}  // namespace quellmar
