// What the star chart's status line says, and what Tab and Enter pick: the
// cursor's position, the way from the origin, the zoom step, the objects in the
// cursor's cell; and the line of the own planets a target origin reaches next
// turn, shown with its rings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"
#include "rules/chart_history.hpp"
#include "rules/chart_objects.hpp"
#include "rules/chart_origin.hpp"

namespace quellmar {

inline constexpr const char* noStarChartText = "no star chart loaded";

// Code page 437 has no ellipsis: the right-pointing guillemet stands for one.
inline constexpr char statusCutGlyph = '\xAF';

// The objects of the cursor's cell in the status line's order (planets by number,
// then own ships, then targets by record), as indices into `objects.items`.
std::vector<std::size_t> cursorCellObjects(const ChartView& view, const ChartObjects& objects);

// One step among `count` things, round: from none (-1) to the first or the last;
// -1 when there is nothing to choose.
int steppedChoice(int choice, std::size_t count, bool forward);

// Tab and Shift-Tab among the cell's `count` objects. None chosen stands for the
// first, which the status line names first: Tab goes on to the second (to the
// first when it is alone), Shift-Tab to the last.
int tabbedChoice(int choice, std::size_t count, bool forward);

// The own ship (`kind` ownShip) or target after or before record `from` in ID
// order (records of one ID in record order), round from the last to the first;
// from 0 the first or the last. 0 when there is none.
std::uint16_t jumpedRecord(const ResultData& result, ChartObjectKind kind, std::uint16_t from,
                           bool forward);

// The place of the object of `kind` and record (or planet) number `number` among
// the cursor's cell's objects, -1 when it is not there.
int choiceOf(const ChartView& view, const ChartObjects& objects, ChartObjectKind kind,
             std::uint16_t number);

// What the status line is asked about besides the cursor's cell.
struct ChartStatusFocus {
  ChartFrom origin;                       // what the way is measured from
  int choice = -1;                        // the cell's object Tab chose, -1 for none
  const ChartHistory* history = nullptr;  // the overlay's, for its last-seen targets
};

// The own planets within one turn of a target origin at its warp, each as
// "Name (number)"; not shown for any other origin. It stays the same while the
// origin does, so it is worked out once.
struct ChartReach {
  bool shown = false;
  std::vector<std::string> planets;
};
ChartReach chartReach(const ChartObjects& objects, const ChartFrom& origin,
                      const ResultData& result, const ReferenceData& reference);

// "in reach: Fenmarka (17); Osk (23)", or "in reach: no own planet", in at most
// `columns`: the planets that fit, then "and 3 more" for the rest.
std::string chartReachLine(const ChartReach& reach, int columns);

// "Salt Widow (ID 227, Drusse Corsairs) seen turn 37, warp 0, course 65°": a
// last-seen target as the status line names it, and the line over the map's
// foot says it while the way is measured to it.
std::string lastSeenText(const LastSeenTarget& seen, const ReferenceData& reference);

// The last-seen target the way is measured to, if it is one; `cell`: the
// cursor's cell's objects.
const LastSeenTarget* measuredLastSeen(const ChartObjects& objects,
                                       const std::vector<std::size_t>& cell, int choice,
                                       const ChartHistory& history);

// The status line's parts. Code page 437 bytes, uncut.
struct ChartStatus {
  // "(x,y)", "no star chart loaded" without one, and the way from the origin.
  std::string lead;
  // "Name (number)" for planets, "Name (ID n)" for own ships, "Name (ID n, owner)"
  // for targets, and for a last-seen one "seen turn N" with its warp and course
  // after it; the chosen one first as "[2/3] Name ...".
  std::string names;
  std::string zoom;  // "4 LY": the light years a column covers
};

// `cell`: the cursor's cell's objects, found once for a drawing.
ChartStatus chartStatus(const ChartView& view, const ChartObjects& objects,
                        const std::vector<std::size_t>& cell, const ResultData& result,
                        const ReferenceData& reference, const ChartStatusFocus& focus);

// The lead and the names, two blanks between them.
std::string chartStatusText(const ChartStatus& status);

// The line `columns` wide: the lead and the names, cut with `statusCutGlyph` in
// the last column left of the zoom step, which stands at the right end. A lead
// that fits is never cut: the names give way first.
std::string chartStatusLine(const ChartStatus& status, int columns);

// The record Enter selects: the object Tab chose, or else the first own planet or
// own ship of the cursor's cell in the status line's order. A last-seen target's
// `record` is its place (from 1) in the history's last-seen targets.
enum class ChartPick : std::uint8_t { planet, ship, target, lastSeen };
struct ChartSelection {
  ChartPick pick = ChartPick::planet;
  std::uint16_t record = 0;
  friend bool operator==(const ChartSelection&, const ChartSelection&) = default;
};
std::optional<ChartSelection> chartSelection(const ChartView& view, const ChartObjects& objects,
                                             int choice = -1);

}  // namespace quellmar
