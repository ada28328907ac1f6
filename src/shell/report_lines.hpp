// The report page's lines, formed as they are shown: the part before the changes
// is formed when the page opens, the changes are kept as the comparison gave them
// with only how many lines each record takes, and a record's lines are worded when
// a drawing or a key reaches them. Line for line the same as turnReportLines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/change_report.hpp"
#include "rules/turn_diff.hpp"

namespace quellmar {

// One record of the changes (or the messages' and combat recordings' counts),
// whose lines are worded together.
struct ReportPiece {
  enum class Part : std::uint8_t { added, gone, changed, counts };
  ReportSection section = ReportSection::none;  // none: the counts
  Part part = Part::counts;
  std::uint32_t index = 0;    // in the section's list of that part
  bool sectionTitle = false;  // the first of its section: the section's title first
  std::size_t firstLine = 0;  // the index of its first line on the page
};

struct ReportLines {
  std::vector<ReportLine> head;          // the lines before the changes
  std::shared_ptr<const TurnDiff> diff;  // null without an older turn
  std::vector<ReportPiece> pieces;       // in the order of their lines
  std::size_t count = 0;                 // every line, the head's too
};

// `diff` null: no older turn was given.
ReportLines reportLines(std::vector<ReportLine> head, std::shared_ptr<const TurnDiff> diff);

// At most `count` lines from `first` on.
std::vector<ReportLine> reportLinesFrom(const ReportLines& lines, std::size_t first,
                                        std::size_t count);

}  // namespace quellmar
