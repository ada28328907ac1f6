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

// Every step is a power of two, 2^step light years a column, so a cell offset is
// a shift; an arithmetic shift rounds towards minus infinity, which keeps the
// cells left of and above the cursor as wide as those right of and below it.
// These are inline: drawing asks them for every object on the map.
constexpr bool zoomStepsArePowersOfTwo() {
  for (std::size_t step = 0; step < chartZoomSteps.size(); ++step) {
    if (chartZoomSteps[step] != std::int32_t{1} << step) return false;
  }
  return true;
}
static_assert(zoomStepsArePowersOfTwo());

inline int keptZoomStep(int zoomStep) {
  return zoomStep < 0 ? 0 : zoomStep > widestZoomStep ? widestZoomStep : zoomStep;
}

// Light years; the step is kept within 0 to 6.
inline std::int32_t columnWidth(int zoomStep) {
  return std::int32_t{1} << keptZoomStep(zoomStep);
}
inline std::int32_t rowHeight(int zoomStep) {
  return 2 * columnWidth(zoomStep);
}

// The cursor's cell: the middle of the map area.
inline ChartCell cursorCell(int columns, int rows) {
  return ChartCell{(columns + 1) / 2, (rows + 1) / 2};
}

// How many cells right and down of the cursor's cell the point lies (negative:
// left, up), without bounds. The cursor's cell covers x from the cursor's x minus
// half a column width, and y up to half a row height either side.
struct CellOffset {
  std::int64_t columns = 0;
  std::int64_t rows = 0;
  friend bool operator==(const CellOffset&, const CellOffset&) = default;
};
inline CellOffset cellOffset(const ChartView& view, ChartPoint point) {
  const int step = keptZoomStep(view.zoomStep);
  const std::int64_t halfWidth = columnWidth(step) / 2;  // 0 at one light year a column
  const std::int64_t dx = std::int64_t{point.x} - view.cursor.x;
  const std::int64_t dy = std::int64_t{view.cursor.y} - point.y;  // rows count down, y grows up
  return CellOffset{(dx + halfWidth) >> step, (dy + columnWidth(step)) >> (step + 1)};
}

// The map cell the point falls in, or nothing when it lies off the map.
inline std::optional<ChartCell> cellOf(const ChartView& view, ChartPoint point) {
  const ChartCell middle = cursorCell(view.columns, view.rows);
  const CellOffset offset = cellOffset(view, point);
  const std::int64_t column = middle.column + offset.columns;
  const std::int64_t row = middle.row + offset.rows;
  if (column < 1 || column > view.columns || row < 1 || row > view.rows) return std::nullopt;
  return ChartCell{static_cast<int>(column), static_cast<int>(row)};
}

// The game coordinates the cursor's cell covers (cellOffset 0 both ways): x from
// `left` on, y from `top` down, a column's and a row's light years.
struct CursorCellBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::uint64_t width = 1;
  std::uint64_t height = 2;
  bool holds(ChartPoint point) const {
    return static_cast<std::uint64_t>(point.x - left) < width &&
           static_cast<std::uint64_t>(top - point.y) < height;
  }
};
inline CursorCellBox cursorCellBox(const ChartView& view) {
  const int step = keptZoomStep(view.zoomStep);
  return CursorCellBox{std::int64_t{view.cursor.x} - columnWidth(step) / 2,
                       std::int64_t{view.cursor.y} + columnWidth(step),
                       static_cast<std::uint64_t>(columnWidth(step)),
                       static_cast<std::uint64_t>(rowHeight(step))};
}

// The same as cellOf(view, point) == the cursor's cell, whatever the map's size.
inline bool inCursorCell(const ChartView& view, ChartPoint point) {
  return cursorCellBox(view).holds(point);
}

// cellOf for many points, with everything that does not depend on the point
// worked out once: the game coordinates of the map's left and top edges.
struct ChartProjection {
  std::int64_t left = 0;
  std::int64_t top = 0;
  int step = 0;
  int columns = 0;
  int rows = 0;
};
inline ChartProjection projectionOf(const ChartView& view) {
  const int step = keptZoomStep(view.zoomStep);
  const ChartCell middle = cursorCell(view.columns, view.rows);
  const std::int64_t width = columnWidth(step);
  return ChartProjection{view.cursor.x - width / 2 - (std::int64_t{middle.column - 1} << step),
                         view.cursor.y + width + (std::int64_t{middle.row - 1} << (step + 1)), step,
                         view.columns, view.rows};
}
// The same cell as cellOf, its column and row counted from 0 and its index row
// by row; an index of -1 off the map.
struct ProjectedCell {
  std::int64_t index = -1;
  int column = 0;
  int row = 0;
};
inline ProjectedCell projectedCell(const ChartProjection& map, ChartPoint point) {
  const std::int64_t column = (point.x - map.left) >> map.step;
  const std::int64_t row = (map.top - point.y) >> (map.step + 1);
  if (column < 0 || column >= map.columns || row < 0 || row >= map.rows) return {};
  return {row * map.columns + column, static_cast<int>(column), static_cast<int>(row)};
}

// Calls `visit(index)` for the map cells of a straight line from one point's cell
// to another's, in cell steps (Bresenham), with the cell's index row by row: the
// first cell left out, the last one in, the cells off the map skipped, and a
// line that stays beyond one edge of the map not walked at all. Inline: drawing
// walks hundreds of lines.
// A point's cell, its column and row counted from 0, unbounded.
struct MapPlace {
  std::int64_t column = 0;
  std::int64_t row = 0;
  friend bool operator==(const MapPlace&, const MapPlace&) = default;
};
inline MapPlace mapPlace(const ChartProjection& map, ChartPoint point) {
  return {(point.x - map.left) >> map.step, (map.top - point.y) >> (map.step + 1)};
}

// The same from one place to another, for a line through many points that
// projects each of them once.
template <typename Visit>
void forEachLineCell(const ChartProjection& map, MapPlace from, MapPlace to, Visit visit) {
  const std::int64_t x0 = from.column, y0 = from.row, x1 = to.column, y1 = to.row;
  if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= map.columns && x1 >= map.columns) ||
      (y0 >= map.rows && y1 >= map.rows)) {
    return;
  }
  const std::int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const std::int64_t dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
  const std::int64_t stepX = x0 < x1 ? 1 : -1;
  const std::int64_t stepY = y0 < y1 ? 1 : -1;
  std::int64_t x = x0, y = y0, error = dx + dy;
  while (x != x1 || y != y1) {
    const std::int64_t doubled = 2 * error;
    if (doubled >= dy) error += dy, x += stepX;
    if (doubled <= dx) error += dx, y += stepY;
    if (x < 0 || x >= map.columns || y < 0 || y >= map.rows) continue;
    visit(static_cast<std::size_t>(y * map.columns + x));
  }
}

template <typename Visit>
void forEachLineCell(const ChartProjection& map, ChartPoint from, ChartPoint to, Visit visit) {
  forEachLineCell(map, mapPlace(map, from), mapPlace(map, to), visit);
}

// The cursor moved by whole cells: right and up add, in light years of the zoom
// step; kept within the game's coordinates.
ChartPoint movedCursor(ChartPoint cursor, int zoomStep, int columnsRight, int rowsUp);

int zoomedIn(int zoomStep);   // one step fewer light years per column, at most to 1
int zoomedOut(int zoomStep);  // one step more, at most to 64

}  // namespace quellmar
