// What needs a look that only a comparison with an older turn shows: the planets,
// starbases and ships lost since, and how the scores moved. Lines in the words of
// the report page, which quellmar-diff's text shares for the scores.
#pragma once

#include <optional>
#include <vector>

#include "rules/change_report.hpp"
#include "rules/turn_diff.hpp"

namespace quellmar {

// "  planet 12 "Name": lost", then the starbases and ships, each in the older
// turn's order; a lost record has no place in this turn.
std::vector<ReportLine> lostSinceLines(const TurnDiff& diff);

// How the scores moved, when any did: the player's score and rank, old and new
// ("  your score 130 -> 151 (+21), rank 4 -> 3"), and each rival whose score
// changed, in race order.
struct Standing {
  std::optional<ReportLine> player;
  std::vector<ReportLine> rivals;
};
Standing standingSince(const TurnDiff& diff);

}  // namespace quellmar
