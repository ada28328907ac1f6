// The comparison of two turns in words, line by line: the words of quellmar-diff's
// text report and of the viewer's report page alike. Per section with changes a
// title, then the new and the gone records, then each changed record with one
// line per changed value ("field old -> new"). Parts of a line have a tone, a gain
// or a loss, which the text report colours on a terminal; a line that names a
// record of the new turn says which.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/turn_diff.hpp"

namespace quellmar {

enum class Tone : std::uint8_t { neutral, gain, loss };

struct ToneSpan {
  std::size_t start;
  std::size_t length;
  Tone tone;
};

enum class ReportSection : std::uint8_t { none, ships, planets, starbases, targets, scores };

struct ReportLine {
  std::string text;  // UTF-8, without the line end
  std::vector<ToneSpan> tones{};
  ReportSection section = ReportSection::none;
  // The record this line names, by its position (from 0) in the new turn; none
  // for a gone record and for a line that names no record.
  std::optional<std::uint32_t> position{};
};

struct ReportWords {
  // Every computed value too; otherwise those that only follow from a raw field
  // listed beside them (the maxima after the colonists) are left out.
  bool all = false;
};

// Whether a change of this field is a gain or a loss at all: counts and stores
// are; positions, destinations, IDs, types, courses, speeds, taxes and
// temperatures are not, and stay neutral.
bool isAmount(std::string_view field);

// The lines after the report's header, in the order of the viewer's menu.
std::vector<ReportLine> changeReportLines(const TurnDiff& diff, const ReportWords& words);

}  // namespace quellmar
