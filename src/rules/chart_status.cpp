/*
 * Turns what lies in the cursor's cell into status text, a choice among the cell's objects and the
 * record to select. The shared currency is the list from `cursorCellObjects`: indices into
 * `objects.items`, in that list's order. A choice is a zero-based place in that cell list, not an
 * index into the items, so it means something only for the same view and objects. `chartStatus`
 * builds the parts uncut, and `chartStatusLine` then fits them to a width. Nothing is kept between
 * calls.
 */
#include "rules/chart_status.hpp"

#include <algorithm>
#include <utility>

#include "data/reference_lookup.hpp"
#include "rules/chart_reach.hpp"
#include "rules/chart_travel.hpp"
#include "rules/text.hpp"

namespace quellmar {
namespace {

std::string trimmed(const BoundedText& field) {
  return trimName(field).str();
}

std::string targetText(const TargetRecord& target, const ReferenceData& reference) {
  return trimmed(fieldText(target.name)) + " (ID " + std::to_string(target.id) + ", " +
         trimmed(raceName(reference, target.owner)) + ")";
}

}  // namespace

std::string lastSeenText(const LastSeenTarget& seen, const ReferenceData& reference) {
  const TargetRecord& target = seen.target;
  std::string text = targetText(target, reference) + " seen turn " + std::to_string(seen.turn) +
                     ", warp " + std::to_string(target.warp) + ", course ";
  // Byte 0xF8 is the degree sign in code page 437, so a course of 65 ends the text as "65" and
  // that single byte.
  return text + (target.course == unknownCourse ? std::string("unknown")
                                                : std::to_string(target.course) + "\xF8");
}

namespace {

// Every kind whose record cannot be found breaks out of the switch to the "?" fallback, so a stale
// number still gives readable text. Last-seen numbers count from 1: with three entries in the
// history, number 3 reads element 2, while 0, 4 or a null `history` give "?0", "?4" or the bare
// number after the mark.
std::string objectText(const ChartObject& object, const ResultData& result,
                       const ReferenceData& reference, const ChartHistory* history = nullptr) {
  const std::string number = std::to_string(object.number);
  switch (object.kind) {
    case ChartObjectKind::planet:
    case ChartObjectKind::ownPlanet:
    case ChartObjectKind::ownStarbasePlanet:
      return trimmed(nameOrMarker(findPlanetName(reference, object.number), object.number)) + " (" +
             number + ")";
    case ChartObjectKind::ownShip: {
      const ShipRecord* ship = entryOrNull(result.shipRecords, object.number);
      if (ship == nullptr) break;
      return trimmed(fieldText(ship->name)) + " (ID " + std::to_string(ship->id) + ")";
    }
    case ChartObjectKind::target: {
      const TargetRecord* target = entryOrNull(result.targetRecords, object.number);
      if (target == nullptr) break;
      return targetText(*target, reference);
    }
    case ChartObjectKind::lastSeen:
      if (history == nullptr || object.number < 1 || object.number > history->lastSeen.size()) {
        break;
      }
      return lastSeenText(history->lastSeen[object.number - 1u], reference);
  }
  return "?" + number;
}

// `targetsToo` is true for an object the player chose and false when looking for a default, where
// targets and last-seen ones must not win. A planet is returned by its `planetRecord`, the other
// kinds by `object.number`; a planet with record 0 has nothing to select and gives no pick.
std::optional<ChartSelection> pickOf(const ChartObject& object, bool targetsToo) {
  if (object.kind == ChartObjectKind::ownShip)
    return ChartSelection{ChartPick::ship, object.number};
  if (targetsToo && object.kind == ChartObjectKind::target) {
    return ChartSelection{ChartPick::target, object.number};
  }
  if (targetsToo && object.kind == ChartObjectKind::lastSeen) {
    return ChartSelection{ChartPick::lastSeen, object.number};
  }
  // Unchosen, a planet's record counts only while the planet is the player's.
  if (object.planetRecord != 0 && (targetsToo || object.kind != ChartObjectKind::planet)) {
    return ChartSelection{ChartPick::planet, object.planetRecord};
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::size_t> cursorCellObjects(const ChartView& view, const ChartObjects& objects) {
  std::vector<std::size_t> cell;
  const CursorCellBox box = cursorCellBox(view);
  // The scan keeps the order of the items, which settles both the order of the names and which
  // object a default pick meets first.
  for (std::size_t k = 0; k < objects.items.size(); ++k) {
    if (box.holds(objects.items[k].point)) cell.push_back(k);
  }
  return cell;
}

int steppedChoice(int choice, std::size_t count, bool forward) {
  if (count == 0) return -1;
  const int last = static_cast<int>(count) - 1;
  // A choice left over from a fuller cell counts as none: with 3 objects, 5 steps forward to 0 and
  // back to 2.
  if (choice < 0 || choice > last) return forward ? 0 : last;
  if (forward) return choice == last ? 0 : choice + 1;
  return choice == 0 ? last : choice - 1;
}

// Replacing none by 0 before the step is what skips the first object: with 3 objects, -1 becomes 0
// and goes forward to 1 or back to 2. With a single object -1 is passed on as it is, and either
// direction lands on 0.
int tabbedChoice(int choice, std::size_t count, bool forward) {
  const bool none = choice < 0 || choice >= static_cast<int>(count);
  return steppedChoice(none && count > 1 ? 0 : choice, count, forward);
}

std::uint16_t jumpedRecord(const ResultData& result, ChartObjectKind kind, std::uint16_t from,
                           bool forward) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> order;  // ID and record
  if (kind == ChartObjectKind::ownShip) {
    // The loop is bounded by the capacity as well as the count, so a count larger than the record
    // array cannot read past its end.
    for (std::uint16_t r = 1; r <= result.shipCount && r <= shipCapacity; ++r) {
      order.push_back({result.shipRecords[r - 1].id, r});
    }
  } else if (kind == ChartObjectKind::target) {
    for (std::uint16_t r = 1; r <= result.targetCount && r <= targetCapacity; ++r) {
      order.push_back({result.targetRecords[r - 1].id, r});
    }
  }
  // An empty order has to leave here, because `steppedChoice` would answer -1 and the cast below
  // would make a huge index of it.
  if (order.empty()) return 0;
  // Pairs compare by ID first and record second, which gives records sharing an ID a fixed order,
  // so repeated jumps visit each of them.
  std::sort(order.begin(), order.end());
  const auto at = std::find_if(order.begin(), order.end(),
                               [from](const auto& entry) { return entry.second == from; });
  const int place = at == order.end() ? -1 : static_cast<int>(at - order.begin());
  return order[static_cast<std::size_t>(steppedChoice(place, order.size(), forward))].second;
}

// The answer is the place within the cell: if the cell holds items 4 and 9 and item 9 matches, the
// result is 1.
int choiceOf(const ChartView& view, const ChartObjects& objects, ChartObjectKind kind,
             std::uint16_t number) {
  const std::vector<std::size_t> cell = cursorCellObjects(view, objects);
  for (std::size_t k = 0; k < cell.size(); ++k) {
    const ChartObject& object = objects.items[cell[k]];
    if (object.kind == kind && object.number == number) return static_cast<int>(k);
  }
  return -1;
}

ChartReach chartReach(const ChartObjects& objects, const ChartFrom& origin,
                      const ResultData& result, const ReferenceData& reference) {
  ChartReach reach;
  const auto target = movingOrigin(origin, result);
  // The check on `target` must come before its point and warp are read; `shown` stays false on
  // this way out, which makes `chartReachLine` return an empty line.
  if (origin.kind != ChartFromKind::target || !target) return reach;
  reach.shown = true;
  for (const ChartObject* planet : ownPlanetsInReach(objects, target->point, target->warp)) {
    reach.planets.push_back(objectText(*planet, result, reference));
  }
  return reach;
}

std::string chartReachLine(const ChartReach& reach, int columns) {
  if (!reach.shown || columns <= 0) return {};
  const auto width = static_cast<std::size_t>(columns);
  std::string text = "in reach: ";
  if (reach.planets.empty()) text += "no own planet";
  const std::size_t count = reach.planets.size();
  const auto more = [](std::size_t left) { return " and " + std::to_string(left) + " more"; };
  for (std::size_t k = 0; k < count; ++k) {
    const std::string next = (k == 0 ? "" : "; ") + reach.planets[k];
    // A planet goes in when the count of those after it still fits beside it, as
    // the one before made sure that the count from this one on does.
    const std::size_t after = k + 1 < count ? more(count - k - 1).size() : 0;
    // The first planet goes in unchecked. With 40 columns and three planets, "in reach: Fenmarka
    // (17)" takes 23; "; Osk (23)" adds 10 and " and 1 more" 11, which makes 44, so the line ends
    // as "in reach: Fenmarka (17) and 2 more".
    if (k > 0 && text.size() + next.size() + after > width) {
      text += more(count - k);
      break;
    }
    text += next;
  }
  // Still needed after the loop, since neither the opening words nor the first planet were
  // measured against the width.
  if (text.size() > width) {
    text.resize(width - 1);
    text += statusCutGlyph;
  }
  return text;
}

// The returned pointer points into `history`, so it is good only while that history's last-seen
// list stays unchanged.
const LastSeenTarget* measuredLastSeen(const ChartObjects& objects,
                                       const std::vector<std::size_t>& cell, int choice,
                                       const ChartHistory& history) {
  const auto measured = measuredObject(cell, choice);
  if (!measured) return nullptr;
  const ChartObject& object = objects.items[*measured];
  if (object.kind != ChartObjectKind::lastSeen || object.number < 1 ||
      object.number > history.lastSeen.size()) {
    return nullptr;
  }
  return &history.lastSeen[object.number - 1u];
}

ChartStatus chartStatus(const ChartView& view, const ChartObjects& objects,
                        const std::vector<std::size_t>& cell, const ResultData& result,
                        const ReferenceData& reference, const ChartStatusFocus& focus) {
  ChartStatus status;
  status.lead = "(" + std::to_string(view.cursor.x) + "," + std::to_string(view.cursor.y) + ")";
  if (!objects.starChartLoaded) status.lead += std::string("  ") + noStarChartText;
  const std::string way =
      wayText(focus.origin, view, objects, cell, focus.choice, result, reference);
  if (!way.empty()) status.lead += "  " + way;
  status.zoom = std::to_string(columnWidth(view.zoomStep)) + " LY";

  const int count = static_cast<int>(cell.size());
  // A choice past the end becomes -1, and a negative one stays negative, so one test for `chosen
  // >= 0` covers both.
  const int chosen = focus.choice < count ? focus.choice : -1;
  if (chosen >= 0) {
    status.names = "[" + std::to_string(chosen + 1) + "/" + std::to_string(count) + "] " +
                   objectText(objects.items[cell[static_cast<std::size_t>(chosen)]], result,
                              reference, focus.history);
  }
  // The chosen object already stands first and is skipped here; the others keep their order. With
  // objects A, B, C and choice 1 the names read "[2/3] B; A; C".
  for (int k = 0; k < count; ++k) {
    if (k == chosen) continue;
    if (!status.names.empty()) status.names += "; ";
    status.names += objectText(objects.items[cell[static_cast<std::size_t>(k)]], result, reference,
                               focus.history);
  }
  return status;
}

std::string chartStatusText(const ChartStatus& status) {
  return status.names.empty() ? status.lead : status.lead + "  " + status.names;
}

std::string chartStatusLine(const ChartStatus& status, int columns) {
  if (columns <= 0) return {};
  const auto width = static_cast<std::size_t>(columns);
  std::string text = chartStatusText(status);
  // Two blanks between the text and the zoom step at the right end.
  const std::size_t room = width > status.zoom.size() + 2 ? width - status.zoom.size() - 2 : 0;
  if (text.size() > room) {
    // A lead exactly as long as the room is kept whole and drops the cut mark, which would
    // otherwise replace its last character. A lead one shorter survives the ordinary cut, as that
    // keeps `room - 1` characters.
    if (status.lead.size() == room) {
      text = status.lead;
    } else {
      text.resize(room > 0 ? room - 1 : 0);
      if (room > 0) text += statusCutGlyph;
    }
  }
  // Padding comes after the cut so the zoom step ends in the last column. For 20 columns and "4
  // LY" the room is 14: a longer text becomes 13 characters and the mark, is padded to 16, and the
  // zoom fills the rest. In 3 columns no text is left and the zoom itself is cut to "4 L".
  text.resize(width - std::min(width, status.zoom.size()), ' ');
  text += status.zoom.substr(0, width - text.size());
  return text;
}

std::optional<ChartSelection> chartSelection(const ChartView& view, const ChartObjects& objects,
                                             int choice) {
  const std::vector<std::size_t> cell = cursorCellObjects(view, objects);
  if (choice >= 0 && choice < static_cast<int>(cell.size())) {
    // A valid choice is final: if the chosen object has no record to select, the result is empty,
    // even with an own ship in the same cell. Only a choice outside the cell falls through to the
    // default scan.
    return pickOf(objects.items[cell[static_cast<std::size_t>(choice)]], true);
  }
  for (std::size_t k : cell) {
    if (auto pick = pickOf(objects.items[k], false)) return pick;
  }
  return std::nullopt;
}

}  // namespace quellmar
