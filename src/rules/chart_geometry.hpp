// The star chart's geometry: how many light years a cell covers at each zoom step,
// which cell of the map a game coordinate falls in, and how the cursor moves.
// The cursor keeps exact game coordinates and stands in the middle cell of the
// map; north (where y grows) is up. Cells are 1 column by 1 row; a row covers
// twice the light years of a column, as terminal cells are about twice as tall.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quellmar {

// Light years per column; a row covers twice as many.
inline constexpr std::array<std::int32_t, 7> chartZoomSteps{1, 2, 4, 8, 16, 32, 64};
inline constexpr int openingZoomStep = 2;  // 4 light years a column
inline constexpr int widestZoomStep = static_cast<int>(chartZoomSteps.size()) - 1;

// Game coordinates are words: the cursor stays within them.
inline constexpr std::int32_t chartCoordinateMin = 0;
inline constexpr std::int32_t chartCoordinateMax = 65535;

struct ChartPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Where the map stands: the cursor's coordinates, the zoom step and the size of
// the map area in cells.
struct ChartView {
  ChartPoint cursor;
  int zoomStep = openingZoomStep;
  int columns = 80;
  int rows = 24;
};

// A cell of the map area, counted from 1.
struct ChartCell {
  int column = 1;
  int row = 1;
  friend bool operator==(const ChartCell&, const ChartCell&) = default;
};

std::int32_t columnWidth(int zoomStep);  // light years; the step is kept within 0 to 6
std::int32_t rowHeight(int zoomStep);

// The cursor's cell: the middle of the map area.
ChartCell cursorCell(int columns, int rows);

// How many cells right and down of the cursor's cell the point lies (negative:
// left, up), without bounds. The cursor's cell covers x from the cursor's x minus
// half a column width, and y up to half a row height either side.
struct CellOffset {
  std::int64_t columns = 0;
  std::int64_t rows = 0;
  friend bool operator==(const CellOffset&, const CellOffset&) = default;
};
CellOffset cellOffset(const ChartView& view, ChartPoint point);

// The map cell the point falls in, or nothing when it lies off the map.
std::optional<ChartCell> cellOf(const ChartView& view, ChartPoint point);
bool inCursorCell(const ChartView& view, ChartPoint point);

// The cursor moved by whole cells: right and up add, in light years of the zoom
// step; kept within the game's coordinates.
ChartPoint movedCursor(ChartPoint cursor, int zoomStep, int columnsRight, int rowsUp);

int zoomedIn(int zoomStep);   // one step fewer light years per column, at most to 1
int zoomedOut(int zoomStep);  // one step more, at most to 64

}  // namespace quellmar
