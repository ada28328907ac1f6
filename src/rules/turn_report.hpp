// The report page's lines: first what needs a look, from the turn alone, then what
// changed since an older turn, worded as quellmar-diff's text report words it, or
// one line saying how to see it.
#pragma once

#include <cstdint>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/change_report.hpp"
#include "rules/needs_a_look.hpp"

namespace quellmar {

inline constexpr std::string_view needsALookTitle = "Needs a look";

// `diff` null: no older turn was given.
std::vector<ReportLine> turnReportLines(const ResultData& result, const ReferenceData& reference,
                                        const TurnDiff* diff);

// The same in two parts, for a page that forms the changes' lines only as it shows
// them: the lines up to the changes' title, then changeReportLines(*diff, {}), or
// when those are none, the one line saying so.
std::vector<ReportLine> turnReportHead(const ResultData& result, const ReferenceData& reference,
                                       const TurnDiff* diff);
ReportLine nothingChangedLine();

// One line of the list of what needs a look, naming its record.
ReportLine lookLine(const LookItem& item, const ResultData& result, const ReferenceData& reference);

}  // namespace quellmar
