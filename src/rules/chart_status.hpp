// What the star chart's status line says, and what Enter picks: the cursor's
// position, what lies in the cursor's cell, and, when the chart opened on a ship,
// how far that ship has to the cursor and how many turns it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"
#include "rules/chart_objects.hpp"

namespace quellmar {

// "(x,y)", then the planets ("Name (number)"), own ships ("Name (ID n)") and
// targets ("Name (ID n, owner)") in the cursor's cell, then the travel text from
// the ship record `fromShip` (0: none). Code page 437 bytes, uncut.
std::string chartStatusText(const ChartView& view, const ChartObjects& objects,
                            const ResultData& result, const ReferenceData& reference,
                            std::uint16_t fromShip);

inline constexpr const char* noStarChartText = "no star chart loaded";

// The record Enter selects: the first own planet or own ship of the cursor's cell
// in the status line's order.
struct ChartSelection {
  bool ship = false;  // a ship record, else a planet record
  std::uint16_t record = 0;
  friend bool operator==(const ChartSelection&, const ChartSelection&) = default;
};
std::optional<ChartSelection> chartSelection(const ChartView& view, const ChartObjects& objects);

}  // namespace quellmar
