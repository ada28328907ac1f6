// The status bar shows only the record on show: a point value long enough to run
// past the views' columns leaves nothing behind when the next record is drawn.
#include <gtest/gtest.h>

#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/view_fixture.hpp"

namespace quellmar {
namespace {

TEST(StatusBar, NoDigitsOfTheLastRecordStayBehind) {
  testing::ViewFixture fixture;
  // Ship 1 is worth 60000 + 200 x 60000 = 12060000 used points, eight digits, so
  // "used: 12060000" from column 65 ends in column 78; ship 2 has no known parts.
  HullSpec& hull = fixture.reference->hullSpecs[0];
  hull.mcCost = 60000;
  hull.engineCount = 200;
  fixture.reference->engineSpecs[0].mcCost = 60000;
  ResultData& result = *fixture.result;
  result.shipCount = 2;
  result.shipRecords[0].hullType = 1;
  result.shipRecords[0].engineType = 1;
  fixture.settings.useXyplan = false;
  fixture.keys.pressScan(scan::right);
  fixture.keys.press({escapeKey});
  drawSummaryFrame(fixture.context());
  runBrowseLoop(fixture.context(), fixture.keyboard);
  EXPECT_EQ(screenText(fixture.screen, 65, 25, 16), "used: 0         ");
}

}  // namespace
}  // namespace quellmar
