// Where the star chart opens: on the current record of the section it is opened
// from, or on the current ship, the current planet, the middle of the chart.
#pragma once

#include <cstdint>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"

namespace quellmar {

enum class ChartOpenedFrom : std::uint8_t { ships, planets, starbases, targets, other };

// The section the chart is opened from and each section's current record, as the
// frame holds them (a number above the section's count stands for its last record).
struct ChartOpening {
  ChartOpenedFrom from = ChartOpenedFrom::other;
  std::uint16_t shipRecord = 1;
  std::uint16_t planetRecord = 1;
  std::uint16_t starbaseRecord = 1;
  std::uint16_t targetRecord = 1;
};

// What the chart opened on, which the status line measures from.
enum class ChartOrigin : std::uint8_t { none, ship, planet, starbase, target };

struct ChartStart {
  ChartPoint point;
  std::uint16_t shipRecord = 0;  // the ship the chart opened on, 0 for none
  ChartOrigin origin = ChartOrigin::none;
  std::uint16_t record = 0;  // the origin's record in its section
};

// The middle of the box around every planet of the star chart; without one, the
// middle of the game's usual 1000 to 3000 square.
ChartPoint starChartMiddle(const ReferenceData& reference, bool useXyplan);

ChartStart chartStart(const ResultData& result, const ReferenceData& reference, bool useXyplan,
                      const ChartOpening& opening);

}  // namespace quellmar
