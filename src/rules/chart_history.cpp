/*
 * Gathers the kept turns into per-ID sightings and turns those into the tracks and last-seen
 * targets of the history overlay. addKeptTurn folds one turn at a time into a ChartSightings;
 * chartHistory then joins that with the turn on show and leaves the sightings as they were. Own
 * ships' points are appended in the order of the calls, so turns must be fed oldest first for a
 * track to run forward in time.
 */
#include "rules/chart_history.hpp"

#include <algorithm>
#include <cstdlib>

namespace quellmar {
namespace {

// Guards the arrays indexed by ID - 1: ID 0 would wrap round to a huge index and 501 would lie
// past the end.
bool knownId(std::uint16_t id) {
  return id >= 1 && id <= historyShipIds;
}

// The IDs of the turn's own ships and targets, whose last sightings are not shown.
std::array<bool, historyShipIds> idsInTurn(const ResultData& result) {
  std::array<bool, historyShipIds> in{};
  for (std::size_t r = 0; r < result.shipCount && r < shipCapacity; ++r) {
    if (knownId(result.shipRecords[r].id)) in[result.shipRecords[r].id - 1u] = true;
  }
  for (std::size_t r = 0; r < result.targetCount && r < targetCapacity; ++r) {
    if (knownId(result.targetRecords[r].id)) in[result.targetRecords[r].id - 1u] = true;
  }
  return in;
}

// A point is added where the ship stands somewhere new.
void addPoint(std::vector<TrackPoint>& points, TrackPoint point) {
  // Compares the place alone, so a ship at one spot in turns 5 and 6 keeps turn 5. A later return
  // to an earlier spot does add a point, since just the last one is looked at.
  if (points.empty() || points.back().point != point.point) points.push_back(point);
}

// Needs at least one point, or size() - 1 wraps round; shipTrack returns early for an empty track.
void keepDrawnPoints(ShipTrack& track, int step) {
  std::vector<TrackPoint>& drawn = track.drawn[static_cast<std::size_t>(step)];
  const std::int32_t width = columnWidth(step), height = rowHeight(step);
  const std::size_t last = track.points.size() - 1;
  drawn.push_back(track.points.front());
  for (std::size_t k = 1; k <= last; ++k) {
    // Measured from the last point kept, not the one before, so short steps add up: at a width of
    // 8 and a level course, x 0, 5, 9 drops 5 and keeps 9.
    const ChartPoint from = drawn.back().point, to = track.points[k].point;
    if (k == last || std::abs(to.x - from.x) >= width || std::abs(to.y - from.y) >= height) {
      drawn.push_back(track.points[k]);
    }
  }
}

}  // namespace

void addKeptTurn(ChartSightings& sightings, std::uint16_t turn, const ResultData& result) {
  if (sightings.firstTurn == 0 || turn < sightings.firstTurn) sightings.firstTurn = turn;
  for (std::size_t r = 0; r < result.shipCount && r < shipCapacity; ++r) {
    const ShipRecord& ship = result.shipRecords[r];
    if (!knownId(ship.id)) continue;
    addPoint(sightings.own[ship.id - 1u], {{ship.x, ship.y}, turn});
  }
  for (std::size_t r = 0; r < result.targetCount && r < targetCapacity; ++r) {
    const TargetRecord& target = result.targetRecords[r];
    // An equal turn passes, so of two records with one ID in a turn the later stays; an older turn
    // never replaces a newer sighting.
    if (!knownId(target.id) || sightings.seenTurn[target.id - 1u] > turn) continue;
    sightings.lastSeen[target.id - 1u] = target;
    sightings.seenTurn[target.id - 1u] = turn;
  }
}

ShipTrack shipTrack(std::uint16_t shipRecord, std::vector<TrackPoint> points) {
  ShipTrack track{shipRecord, std::move(points), {}, {}, {}};
  if (track.points.empty()) return track;
  // Starts the box at a real point; starting from zero would stretch it to the map's origin.
  track.low = track.high = track.points.front().point;
  for (const TrackPoint& at : track.points) {
    track.low = {std::min(track.low.x, at.point.x), std::min(track.low.y, at.point.y)};
    track.high = {std::max(track.high.x, at.point.x), std::max(track.high.y, at.point.y)};
  }
  for (std::size_t step = 0; step < chartZoomSteps.size(); ++step) {
    keepDrawnPoints(track, static_cast<int>(step));
  }
  return track;
}

ChartHistory chartHistory(const ChartSightings& sightings, std::uint16_t shownTurn,
                          const ResultData& shown) {
  ChartHistory history;
  history.firstTurn = sightings.firstTurn;
  history.shownTurn = shownTurn;
  history.kept = sightings.firstTurn != 0;
  for (std::uint16_t r = 1; r <= shown.shipCount && r <= shipCapacity; ++r) {
    const ShipRecord& ship = shown.shipRecords[r - 1u];
    if (!knownId(ship.id)) continue;
    // A copy, because the shown turn's place is added to it and the sightings are const.
    std::vector<TrackPoint> points = sightings.own[ship.id - 1u];
    addPoint(points, {{ship.x, ship.y}, shownTurn});
    // A ship kept at (100,100) and still there has one point and gets no track; at (130,100) it
    // has two.
    if (points.size() >= 2) history.tracks.push_back(shipTrack(r, std::move(points)));
  }
  const std::array<bool, historyShipIds> inTurn = idsInTurn(shown);
  for (std::size_t k = 0; k < historyShipIds; ++k) {
    // An ID among the turn's own ships counts as present too, not just one among its targets.
    if (sightings.seenTurn[k] == 0 || inTurn[k]) continue;
    history.lastSeen.push_back({sightings.lastSeen[k], sightings.seenTurn[k]});
  }
  return history;
}

}  // namespace quellmar
