// What the star chart's status line measures from and to. From: what the chart
// opened on, or what M made the origin since. To: the object Tab chose, else the
// one object of the cursor's cell, else the cursor's own position, so that a way
// to an object is to the object, not to the grid point the cursor stands on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"
#include "rules/chart_objects.hpp"
#include "rules/chart_start.hpp"

namespace quellmar {

enum class ChartFromKind : std::uint8_t { none, point, planet, ship, target };

struct ChartFrom {
  ChartFromKind kind = ChartFromKind::none;
  ChartPoint point;
  std::uint16_t number = 0;  // the planet's number, or the ship's or target's record
  friend bool operator==(const ChartFrom&, const ChartFrom&) = default;
};

// What the chart opened on; a planet or starbase by its planet's number.
ChartFrom originOfStart(const ChartStart& start, const ResultData& result);

// The index in `objects.items` of what the way is measured to, if an object, of
// the cursor's cell's objects `cell` (cursorCellObjects).
std::optional<std::size_t> measuredObject(const std::vector<std::size_t>& cell, int choice);

// M: the object measured to becomes the origin, else the cursor's position.
ChartFrom originAtCursor(const ChartView& view, const ChartObjects& objects, int choice);

// Where an own ship or target origin stands and its warp; nothing for the rest.
struct ChartMover {
  ChartPoint point;
  std::uint16_t warp = 0;
};
std::optional<ChartMover> movingOrigin(const ChartFrom& origin, const ResultData& result);

// "from Brass Lantern: 142 LY, 3 turns at warp 7" at a moving origin's warp;
// from anything else (a planet, a point, a ship at warp 0) the quickest way,
// "from Fenmarka: 142 LY, 2 turns at warp 9"; at the origin "from Fenmarka: 0 LY".
// Empty without an origin. `cell`: the cursor's cell's objects.
std::string wayText(const ChartFrom& origin, const ChartView& view, const ChartObjects& objects,
                    const std::vector<std::size_t>& cell, int choice, const ResultData& result,
                    const ReferenceData& reference);

}  // namespace quellmar
