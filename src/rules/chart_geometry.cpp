#include "rules/chart_geometry.hpp"

#include <algorithm>
#include <cstdlib>

namespace quellmar {
namespace {

std::int32_t keptCoordinate(std::int64_t value) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, chartCoordinateMin, chartCoordinateMax));
}

}  // namespace

void appendLineCells(const ChartView& view, ChartPoint from, ChartPoint to,
                     std::vector<ChartCell>& cells) {
  const CellOffset start = cellOffset(view, from);
  const CellOffset end = cellOffset(view, to);
  const ChartCell middle = cursorCell(view.columns, view.rows);
  const std::int64_t dx = std::llabs(end.columns - start.columns);
  const std::int64_t dy = -std::llabs(end.rows - start.rows);
  const std::int64_t stepX = start.columns < end.columns ? 1 : -1;
  const std::int64_t stepY = start.rows < end.rows ? 1 : -1;
  std::int64_t x = start.columns, y = start.rows, error = dx + dy;
  while (x != end.columns || y != end.rows) {
    const std::int64_t doubled = 2 * error;
    if (doubled >= dy) error += dy, x += stepX;
    if (doubled <= dx) error += dx, y += stepY;
    const std::int64_t column = middle.column + x;
    const std::int64_t row = middle.row + y;
    if (column < 1 || column > view.columns || row < 1 || row > view.rows) continue;
    cells.push_back({static_cast<int>(column), static_cast<int>(row)});
  }
}

ChartPoint movedCursor(ChartPoint cursor, int zoomStep, int columnsRight, int rowsUp) {
  return ChartPoint{
      keptCoordinate(std::int64_t{cursor.x} + std::int64_t{columnsRight} * columnWidth(zoomStep)),
      keptCoordinate(std::int64_t{cursor.y} + std::int64_t{rowsUp} * rowHeight(zoomStep))};
}

int zoomedIn(int zoomStep) {
  return keptZoomStep(zoomStep - 1);
}

int zoomedOut(int zoomStep) {
  return keptZoomStep(zoomStep + 1);
}

}  // namespace quellmar
