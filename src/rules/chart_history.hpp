// The star chart's history overlay: where each own ship of the turn on show has
// been over the kept turns before it, and where the foreign ships seen then but
// not now were last seen. The kept turns are fed in one at a time, oldest first,
// so that no more than one of them need be loaded at once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"

namespace quellmar {

// Ship IDs are 1 to 500, the size of the turn's ship position table.
inline constexpr std::size_t historyShipIds = 500;

struct TrackPoint {
  ChartPoint point;
  std::uint16_t turn = 0;  // the first turn it stood there
  friend bool operator==(const TrackPoint&, const TrackPoint&) = default;
};

// What the kept turns before the one on show say, turn by turn.
struct ChartSightings {
  std::array<std::vector<TrackPoint>, historyShipIds> own;  // by ship ID - 1, oldest first
  std::array<TargetRecord, historyShipIds> lastSeen{};      // by ID - 1: its latest record
  std::array<std::uint16_t, historyShipIds> seenTurn{};     // and its turn; 0 for never seen
  std::uint16_t firstTurn = 0;
};

void addKeptTurn(ChartSightings& sightings, std::uint16_t turn, const ResultData& result);

// An own ship's way to where it stands in the turn on show, oldest first; a turn
// it stood still adds no point.
struct ShipTrack {
  std::uint16_t shipRecord = 0;  // in the turn on show
  std::vector<TrackPoint> points;
  ChartPoint low, high;  // the box round every point, to leave a track off the map at once
  // For each zoom step, the points worth drawing: the first, the last, and each
  // that lies a column's or a row's light years from the one kept before it, so
  // that a long history of short steps is not walked point by point. Copies, side
  // by side, so that a drawing reads them without reaching into `points`.
  std::array<std::vector<TrackPoint>, chartZoomSteps.size()> drawn{};
};

// A track through the points, oldest first, with its box and its points drawn.
ShipTrack shipTrack(std::uint16_t shipRecord, std::vector<TrackPoint> points);

struct LastSeenTarget {
  TargetRecord target;  // as it was last seen
  std::uint16_t turn = 0;
};

struct ChartHistory {
  std::vector<ShipTrack> tracks;         // by record of the turn on show; two points at least
  std::vector<LastSeenTarget> lastSeen;  // by ID: seen before, in neither list of this turn
  std::uint16_t firstTurn = 0;           // the oldest kept turn fed in
  std::uint16_t shownTurn = 0;
  bool kept = false;  // some turn before the one on show was fed in
};

ChartHistory chartHistory(const ChartSightings& sightings, std::uint16_t shownTurn,
                          const ResultData& shown);

// A track's step into a point of turn `turn` is an old one, drawn dimmer, when it
// lies in the older half of the kept turns.
inline bool oldTrackStep(const ChartHistory& history, std::uint16_t turn) {
  const int span = history.shownTurn - history.firstTurn;
  return 2 * (history.shownTurn - turn) > span;
}

}  // namespace quellmar
