// What the chart shows and what wins a shared cell; what the status line lists
// for the cursor's cell and what Enter picks there.
#include "rules/chart_objects.hpp"

#include <gtest/gtest.h>

#include "rules/chart_status.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using builder::chars;

// Everything but planet 1 far off; planets 5 to 9 and one ship and one target of
// race 5 at (1500,1200) or a few light years off, in the cursor's cell at 4 LY a column.
// The turn is race 5's: planets 6 and 7 are its own.
struct SharedCell : testing::ViewFixture {
  SharedCell() {
    for (StarChartEntry& entry : reference->starChart) entry = {9000, 9000};
    reference->starChart[0] = {100, 100};
    reference->planetNames[4] = chars<20>("Plain");
    reference->planetNames[5] = chars<20>("Owned");
    reference->planetNames[6] = chars<20>("Based");
    reference->raceShortNames[4] = chars<20>("Drusse Corsairs");
    reference->starChart[4] = {1500, 1200};
    reference->starChart[5] = {1501, 1201};
    reference->starChart[6] = {1499, 1199};
    result->planetCount = 2;
    result->planetRecords[0].planetId = 7;
    result->planetRecords[1].planetId = 6;
    result->turnInfo.player = 5;
    result->planetRecords[0].owner = result->planetRecords[1].owner = 5;
    result->starbaseCount = 1;
    result->starbaseRecords[0].planetId = 7;
    result->shipCount = 1;
    result->shipRecords[0] = ShipRecord{};
    result->shipRecords[0].id = 12;
    result->shipRecords[0].name = chars<20>("Brass Lantern");
    result->shipRecords[0].x = 1500;
    result->shipRecords[0].y = 1202;
    result->targetCount = 1;
    result->targetRecords[0] = TargetRecord{214, 5, 6, 1498, 1203, 1, 0, chars<20>("Black Tithe")};
  }
  ChartObjects objects() const {
    return collectChartObjects(*result, *reference, settings.useXyplan);
  }
  // The status line's text, measured from ship record `fromShip` (0: none).
  std::string status(std::uint16_t fromShip) const {
    ChartStatusFocus focus;
    if (fromShip != 0) focus.origin = {ChartFromKind::ship, {}, fromShip};
    const ChartObjects all = objects();
    return chartStatusText(
        chartStatus(view, all, cursorCellObjects(view, all), *result, *reference, focus));
  }
  ChartView view{{1500, 1200}, openingZoomStep, 80, 24};
};

// What the chart shows in the cell: drawn in drawing order, the last object in it.
const ChartObject* drawnWinner(const ChartView& view, const ChartObjects& objects, ChartCell cell) {
  const ChartObject* last = nullptr;
  for (const ChartObject& object : objects.drawn) {
    if (cellOf(view, object.point) == cell) last = &object;
  }
  return last;
}

TEST(ChartObjects, OwnShipThenTargetThenBaseThenOwnPlanetThenPlanetWinACell) {
  SharedCell turn;
  const ChartCell cell{40, 12};
  const ChartObjectKind expected[] = {ChartObjectKind::ownShip, ChartObjectKind::target,
                                      ChartObjectKind::ownStarbasePlanet,
                                      ChartObjectKind::ownPlanet, ChartObjectKind::planet};
  for (ChartObjectKind kind : expected) {
    const ChartObjects objects = turn.objects();
    const ChartObject* winner = drawnWinner(turn.view, objects, cell);
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->kind, kind);
    // The planets come first in the drawing order.
    for (std::size_t k = 0; k < objects.drawn.size(); ++k) {
      const bool planet = objects.drawn[k].kind < ChartObjectKind::target;
      EXPECT_EQ(planet, k < objects.drawnPlanets) << k;
    }
    // Take the winner away for the next round.
    if (kind == ChartObjectKind::ownShip) turn.result->shipCount = 0;
    if (kind == ChartObjectKind::target) turn.result->targetCount = 0;
    if (kind == ChartObjectKind::ownStarbasePlanet) turn.result->starbaseCount = 0;
    if (kind == ChartObjectKind::ownPlanet) turn.result->planetCount = 0;
  }
  turn.reference->starChart[4] = turn.reference->starChart[5] =
      turn.reference->starChart[6] = {9000, 9000};
  EXPECT_EQ(drawnWinner(turn.view, turn.objects(), cell), nullptr);
}

TEST(ChartObjects, OfEqualPlanetsTheLowestNumberWins) {
  SharedCell turn;
  turn.result->planetCount = turn.result->starbaseCount = 0;
  turn.result->shipCount = turn.result->targetCount = 0;
  const ChartObjects objects = turn.objects();  // the winner points into them
  const ChartObject* winner = drawnWinner(turn.view, objects, {40, 12});
  ASSERT_NE(winner, nullptr);
  EXPECT_EQ(winner->number, 5);
}

TEST(ChartObjects, PlanetNumbersOffTheChartAreLeftOutAndIgnoreDropsEveryPlanet) {
  SharedCell turn;
  turn.result->planetRecords[0].planetId = 0;
  turn.result->planetRecords[1].planetId = 501;
  turn.result->starbaseRecords[0].planetId = 65535;
  ChartObjects objects = turn.objects();
  ASSERT_EQ(objects.items.size(), planetNameCount + 2);
  for (std::size_t n = 0; n < planetNameCount; ++n) {
    EXPECT_EQ(objects.items[n].kind, ChartObjectKind::planet) << n + 1;
    EXPECT_EQ(objects.items[n].planetRecord, 0) << n + 1;
  }
  turn.settings.useXyplan = false;
  objects = turn.objects();
  EXPECT_FALSE(objects.starChartLoaded);
  ASSERT_EQ(objects.items.size(), 2u);
  EXPECT_EQ(objects.items[0].kind, ChartObjectKind::ownShip);
  EXPECT_EQ(objects.items[1].kind, ChartObjectKind::target);
}

TEST(ChartObjects, APlanetWhoseRecordSaysOwnerZeroIsNotThePlayers) {
  SharedCell turn;
  turn.result->planetRecords[0].owner = 0;  // planet 7, with the base
  turn.result->planetRecords[1].owner = 0;  // planet 6
  const ChartObjects objects = turn.objects();
  for (const std::size_t planet : {std::size_t{6}, std::size_t{7}}) {
    EXPECT_EQ(objects.items[planet - 1].kind, ChartObjectKind::planet) << planet;
  }
  // Chosen (the cell's second, after planet 5), its record is still shown;
  // unchosen, Enter takes the first own object, the ship.
  EXPECT_EQ(chartSelection(turn.view, objects, 1), (ChartSelection{ChartPick::planet, 2}));
  EXPECT_EQ(chartSelection(turn.view, objects), (ChartSelection{ChartPick::ship, 1}));
}

TEST(ChartStatus, ListsPlanetsShipsAndTargetsOfTheCursorsCellAndTheWayFromTheShip) {
  SharedCell turn;
  EXPECT_EQ(turn.status(0),
            "(1500,1200)  Plain (5); Owned (6); Based (7); Brass Lantern (ID 12); "
            "Black Tithe (ID 214, Drusse Corsairs)");
  turn.result->shipRecords[0].warp = 1;
  turn.view.cursor = {1530, 1242};
  EXPECT_EQ(turn.status(1), "(1530,1242)  from Brass Lantern: 50 LY, 50 turns at warp 1");
  turn.settings.useXyplan = false;
  turn.view.cursor = {1500, 1200};
  EXPECT_EQ(turn.status(0),
            "(1500,1200)  no star chart loaded  Brass Lantern (ID 12); "
            "Black Tithe (ID 214, Drusse Corsairs)");
}

TEST(ChartStatus, EnterPicksTheFirstOwnPlanetOrShipInTheStatusLinesOrder) {
  SharedCell turn;
  EXPECT_EQ(chartSelection(turn.view, turn.objects()),
            (ChartSelection{ChartPick::planet, 2}));  // planet 6
  turn.result->planetCount = 0;
  // The base's planet has no planet record: the ship comes next.
  EXPECT_EQ(chartSelection(turn.view, turn.objects()), (ChartSelection{ChartPick::ship, 1}));
  turn.result->shipCount = 0;
  EXPECT_EQ(chartSelection(turn.view, turn.objects()), std::nullopt);  // a target, planets
  turn.view.cursor = {100, 100};
  EXPECT_EQ(chartSelection(turn.view, turn.objects()), std::nullopt);
}

}  // namespace
}  // namespace quellmar
