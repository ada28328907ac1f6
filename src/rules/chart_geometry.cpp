/*
 * Moves the cursor by whole cells and steps the zoom, clamping both results to their limits.
 */
#include "rules/chart_geometry.hpp"

#include <algorithm>

namespace quellmar {
namespace {

// Takes 64 bits so that the sum cannot overflow before it is clamped; the narrowing is then
// lossless.
std::int32_t keptCoordinate(std::int64_t value) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, chartCoordinateMin, chartCoordinateMax));
}

}  // namespace

// At zoom step 2, three columns right add 12 to x.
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
