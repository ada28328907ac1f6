// The star chart's geometry: zoom steps, the cell a coordinate falls in (north up),
// the cursor's moves in exact coordinates.
#include "rules/chart_geometry.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace quellmar {
namespace {

// Each step doubles the width, so step 2, the opening one, is 4 light years a column and 8 a row.
// Zooming past either end leaves the step as it is.
TEST(ChartZoom, StepsFromOneToSixtyFourLightYearsARowTwiceAsMany) {
  // Indexed by step up to widestZoomStep, so a wider step needs its entry here too.
  const std::int32_t widths[] = {1, 2, 4, 8, 16, 32, 64};
  for (int step = 0; step <= widestZoomStep; ++step) {
    EXPECT_EQ(columnWidth(step), widths[step]) << step;
    EXPECT_EQ(rowHeight(step), 2 * widths[step]) << step;
  }
  EXPECT_EQ(columnWidth(openingZoomStep), 4);
  EXPECT_EQ(zoomedIn(openingZoomStep), 1);
  EXPECT_EQ(zoomedIn(0), 0);
  EXPECT_EQ(zoomedOut(openingZoomStep), 3);
  EXPECT_EQ(zoomedOut(widestZoomStep), widestZoomStep);
}

// A move adds whole cells to the point without snapping it to a cell's edge: one up at the opening
// step is 1200 + 8 = 1208.
TEST(ChartCursor, MovesByWholeCellsInExactCoordinates) {
  const ChartPoint ship{1500, 1200};
  EXPECT_EQ(movedCursor(ship, openingZoomStep, 1, 0), (ChartPoint{1504, 1200}));
  EXPECT_EQ(movedCursor(ship, openingZoomStep, 0, 1), (ChartPoint{1500, 1208}));  // up is north
  EXPECT_EQ(movedCursor(ship, openingZoomStep, -1, -1), (ChartPoint{1496, 1192}));
  EXPECT_EQ(movedCursor(ship, 0, 1, 1), (ChartPoint{1501, 1202}));
  EXPECT_EQ(movedCursor(ship, widestZoomStep, 1, 1), (ChartPoint{1564, 1328}));
  // The cursor stays within the game's word coordinates.
  EXPECT_EQ(movedCursor({2, 65530}, openingZoomStep, -1, 1), (ChartPoint{0, 65535}));
  // Both axes clamp at once: 65535 + 64 stays at 65535, and 0 - 128 stays at 0.
  EXPECT_EQ(movedCursor({65535, 0}, widestZoomStep, 1, -1), (ChartPoint{65535, 0}));
}

// An empty cell means the point lies off the map.
struct CellCase {
  ChartPoint point;
  std::optional<ChartCell> cell;
};

TEST(ChartCell, PointsFallInCellsAroundTheCursorNorthUp) {
  // 80 x 24 map cells at 4 light years a column, 8 a row; the cursor's cell is
  // column 40, row 12 and covers x 1498 to 1501 and y 1197 to 1204.
  const ChartView view{{1500, 1200}, openingZoomStep, 80, 24};
  // Cells count from 1. An even count has no middle, so the cursor takes the lower of the two: 11
  // rows lie above it and 12 below.
  EXPECT_EQ(cursorCell(80, 24), (ChartCell{40, 12}));
  // Points on both sides of the cell and map edges. Column 1 starts at 1498 - 39 x 4 = 1342, so
  // 1341 is off the map; row 1 ends at 1204 + 11 x 8 = 1292, so 1293 is too.
  const CellCase cases[] = {
      {{1500, 1200}, ChartCell{40, 12}},
      {{1498, 1197}, ChartCell{40, 12}},
      {{1501, 1204}, ChartCell{40, 12}},
      {{1497, 1200}, ChartCell{39, 12}},
      {{1502, 1200}, ChartCell{41, 12}},
      {{1500, 1205}, ChartCell{40, 11}},
      {{1500, 1196}, ChartCell{40, 13}},
      {{1500, 1196 - 7}, ChartCell{40, 13}},
      {{1500, 1188}, ChartCell{40, 14}},
      {{1341 + 1, 1200}, ChartCell{1, 12}},
      {{1341, 1200}, std::nullopt},
      {{1500 + 161, 1200}, ChartCell{80, 12}},
      {{1500 + 162, 1200}, std::nullopt},
      {{1500, 1200 + 8 * 11 + 4}, ChartCell{40, 1}},
      {{1500, 1200 + 8 * 11 + 5}, std::nullopt},
      {{1500, 1200 - 8 * 12 - 3}, ChartCell{40, 24}},
      {{1500, 1200 - 8 * 12 - 4}, std::nullopt},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(cellOf(view, c.point), c.cell) << c.point.x << "," << c.point.y;
    // An empty optional equals no cell, so points off the map must give false here.
    EXPECT_EQ(inCursorCell(view, c.point), (c.cell == ChartCell{40, 12}));
  }
}

// The cursor's row covers y 100 and 101, so 99 already belongs to the row below.
TEST(ChartCell, AtOneLightYearEachColumnIsOneXAndEachRowTwoYs) {
  const ChartView view{{100, 100}, 0, 9, 5};
  EXPECT_EQ(cellOf(view, {100, 100}), (ChartCell{5, 3}));
  EXPECT_EQ(cellOf(view, {100, 101}), (ChartCell{5, 3}));
  EXPECT_EQ(cellOf(view, {100, 99}), (ChartCell{5, 4}));
  EXPECT_EQ(cellOf(view, {99, 100}), (ChartCell{4, 3}));
  EXPECT_EQ(cellOf(view, {104, 96}), (ChartCell{9, 5}));
}

// Height decides: 24 rows of 128 span 3072 light years, but 24 of 64 only 1536, short of the
// chart's 2000. The columns suffice at both steps.
TEST(ChartCell, TheWidestStepShowsAWholeChartIn80By25) {
  // A chart from 1000 to 3000 both ways, the cursor in its middle, 24 map rows.
  for (int step : {widestZoomStep, widestZoomStep - 1}) {
    const ChartView view{{2000, 2000}, step, 80, 24};
    bool all = true;
    for (ChartPoint corner : {ChartPoint{1000, 1000}, ChartPoint{3000, 3000},
                              ChartPoint{1000, 3000}, ChartPoint{3000, 1000}}) {
      all = all && cellOf(view, corner).has_value();
    }
    EXPECT_EQ(all, step == widestZoomStep) << step;
  }
}

}  // namespace
}  // namespace quellmar

namespace quellmar {
namespace {

TEST(ChartCell, TheProjectionForManyPointsFindsTheSameCellsAsCellOf) {
  // Cursors in corners of the coordinate range, odd and even map sizes, and a map of a single
  // cell.
  const ChartView views[] = {{{1500, 1200}, 0, 80, 24}, {{1500, 1201}, 2, 80, 24},
                             {{0, 65535}, 6, 200, 59},  {{2001, 1999}, 3, 81, 23},
                             {{65535, 0}, 5, 132, 42},  {{7, 9}, 1, 1, 1}};
  for (const ChartView& view : views) {
    const ChartProjection projection = projectionOf(view);
    // Signed 32-bit values let the scan run below 0 and above 65535. Strides of 7 and 5 share no
    // factor with the power-of-two cell sizes, so the samples shift within the cells.
    for (std::int32_t x = view.cursor.x - 300; x <= view.cursor.x + 300; x += 7) {
      for (std::int32_t y = view.cursor.y - 300; y <= view.cursor.y + 300; y += 5) {
        const std::optional<ChartCell> cell = cellOf(view, {x, y});
        const ProjectedCell projected = projectedCell(projection, {x, y});
        ASSERT_EQ(projected.index >= 0, cell.has_value()) << x << "," << y;
        if (!cell) continue;
        // The projection counts columns and rows from 0, cellOf from 1.
        EXPECT_EQ(projected.column + 1, cell->column);
        EXPECT_EQ(projected.row + 1, cell->row);
        EXPECT_EQ(projected.index, projected.row * view.columns + projected.column);
      }
    }
  }
}

}  // namespace
}  // namespace quellmar
