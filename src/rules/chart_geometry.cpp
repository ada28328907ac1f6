#include "rules/chart_geometry.hpp"

#include <algorithm>

namespace quellmar {
namespace {

// Every step is a power of two, 2^step light years a column, so a cell offset is
// a shift; an arithmetic shift rounds towards minus infinity, which keeps the
// cells left of and above the cursor as wide as those right of and below it.
constexpr bool powersOfTwo() {
  for (std::size_t step = 0; step < chartZoomSteps.size(); ++step) {
    if (chartZoomSteps[step] != std::int32_t{1} << step) return false;
  }
  return true;
}
static_assert(powersOfTwo());

int keptStep(int zoomStep) {
  return std::clamp(zoomStep, 0, widestZoomStep);
}

std::int32_t keptCoordinate(std::int64_t value) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, chartCoordinateMin, chartCoordinateMax));
}

}  // namespace

std::int32_t columnWidth(int zoomStep) {
  return chartZoomSteps[static_cast<std::size_t>(keptStep(zoomStep))];
}

std::int32_t rowHeight(int zoomStep) {
  return 2 * columnWidth(zoomStep);
}

ChartCell cursorCell(int columns, int rows) {
  return ChartCell{(columns + 1) / 2, (rows + 1) / 2};
}

CellOffset cellOffset(const ChartView& view, ChartPoint point) {
  const int step = keptStep(view.zoomStep);
  const std::int64_t halfWidth = columnWidth(step) / 2;  // 0 at one light year a column
  const std::int64_t dx = std::int64_t{point.x} - view.cursor.x;
  const std::int64_t dy = std::int64_t{view.cursor.y} - point.y;  // rows count down, y grows up
  return CellOffset{(dx + halfWidth) >> step, (dy + columnWidth(step)) >> (step + 1)};
}

std::optional<ChartCell> cellOf(const ChartView& view, ChartPoint point) {
  const ChartCell middle = cursorCell(view.columns, view.rows);
  const CellOffset offset = cellOffset(view, point);
  const std::int64_t column = middle.column + offset.columns;
  const std::int64_t row = middle.row + offset.rows;
  if (column < 1 || column > view.columns || row < 1 || row > view.rows) return std::nullopt;
  return ChartCell{static_cast<int>(column), static_cast<int>(row)};
}

bool inCursorCell(const ChartView& view, ChartPoint point) {
  return cellOffset(view, point) == CellOffset{};
}

ChartPoint movedCursor(ChartPoint cursor, int zoomStep, int columnsRight, int rowsUp) {
  return ChartPoint{
      keptCoordinate(std::int64_t{cursor.x} + std::int64_t{columnsRight} * columnWidth(zoomStep)),
      keptCoordinate(std::int64_t{cursor.y} + std::int64_t{rowsUp} * rowHeight(zoomStep))};
}

int zoomedIn(int zoomStep) {
  return keptStep(zoomStep - 1);
}

int zoomedOut(int zoomStep) {
  return keptStep(zoomStep + 1);
}

}  // namespace quellmar
