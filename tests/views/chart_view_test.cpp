// The star chart drawn into page models of several sizes: glyphs and colours of
// what wins a cell, labels, the course, the cursor and the status line.
#include "views/chart_view.hpp"

#include <gtest/gtest.h>

#include <string>

#include "screen/grid_text.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"
#include "views/view_text.hpp"

namespace quellmar {
namespace {

using builder::chars;

constexpr std::uint8_t planetGlyph = 0x07, baseGlyph = 0x04, shipGlyph = 0x1E, targetGlyph = 0x1F,
                       courseGlyph = 0xFA, cursorGlyph = 0xC5;

// A ship at (1500,1200), warp 9, standing still; every planet far off unless placed.
struct ChartPage : testing::ViewFixture {
  ChartPage() {
    for (StarChartEntry& entry : reference->starChart) entry = {9000, 9000};
    reference->raceShortNames[4] = chars<20>("Drusse Corsairs");
    result->shipCount = 1;
    ShipRecord& ship = result->shipRecords[0];
    ship.id = 12;
    ship.name = chars<20>("Brass Lantern");
    ship.x = 1500;
    ship.y = 1200;
    ship.warp = 9;
  }
  void place(std::size_t planet, std::uint16_t x, std::uint16_t y, const char* name) {
    reference->starChart[planet - 1] = {x, y};
    reference->planetNames[planet - 1] = chars<20>(name);
  }
  // Opens from `from` with record 1 everywhere, then draws at the size.
  void open(ChartOpenedFrom from = ChartOpenedFrom::ships) {
    state = openStarChart(*result, *reference, settings.useXyplan, ChartOpening{from, 1, 1, 1, 1});
  }
  void draw(int columns = 80, int rows = 25) {
    resetGrid(grid, GridSize{columns, rows});
    drawStarChart(grid, state, *result, *reference, scratch);
  }
  const Cell& at(int column, int row) const { return gridCell(grid, column, row); }
  std::string row(int r) const {
    std::string text = gridRowText(grid, r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string status() const { return row(grid.size.height); }

  StarChartState state;
  CellGrid grid;
  ChartScratch scratch;
};

TEST(ChartPageDrawing, OpensOnTheShipInTheMiddleCellWithTheStatusLineBelow) {
  ChartPage page;
  page.place(9, 1520, 1200, "Alpha");
  page.open();
  page.draw();
  // The cursor's cell is the middle of the 80 x 24 map; the ship stands in it.
  EXPECT_EQ(page.at(40, 12).character, shipGlyph);
  EXPECT_EQ(page.at(40, 12).attribute, attributeOf(colour::lightCyan, colour::blue));
  // 20 light years east at 4 a column: 5 columns right.
  EXPECT_EQ(page.at(45, 12).character, planetGlyph);
  EXPECT_EQ(page.at(45, 12).attribute, attributeOf(colour::lightGrey, colour::black));
  EXPECT_EQ(page.status(), "(1500,1200)  Brass Lantern (ID 12)  0 LY, 0 turns at warp 9");
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(page.at(column, 25).attribute, attributeOf(colour::white, colour::green));
  }
  // From Targets without a target it opens on the current ship, and measures from it.
  page.open(ChartOpenedFrom::targets);
  page.draw();
  EXPECT_EQ(page.status(), "(1500,1200)  Brass Lantern (ID 12)  0 LY, 0 turns at warp 9");
}

TEST(ChartPageDrawing, AMoveAndAZoomStepShiftTheMapUnderTheCursor) {
  ChartPage page;
  page.place(9, 1520, 1200, "Alpha");
  page.open();
  page.state.view.cursor = movedCursor(page.state.view.cursor, page.state.view.zoomStep, 1, 0);
  page.draw();
  EXPECT_EQ(page.at(39, 12).character, shipGlyph);
  EXPECT_EQ(page.at(44, 12).character, planetGlyph);
  EXPECT_EQ(page.at(40, 12).character, cursorGlyph);
  EXPECT_EQ(page.at(40, 12).attribute, attributeOf(colour::white, colour::blue));
  EXPECT_EQ(page.status(), "(1504,1200)  4 LY, 1 turn at warp 9");
  page.state.view.cursor = {1500, 1200};
  page.state.view.zoomStep = zoomedIn(page.state.view.zoomStep);  // 2 light years a column
  page.draw();
  EXPECT_EQ(page.at(50, 12).character, planetGlyph);
  page.state.view.zoomStep = widestZoomStep;
  page.draw();
  EXPECT_EQ(page.at(40, 12).character, shipGlyph);  // 20 light years: the same cell
  EXPECT_EQ(page.status(),
            "(1500,1200)  Alpha (9); Brass Lantern (ID 12)  0 LY, 0 turns at warp 9");
}

struct WinnerCase {
  const char* what;
  std::uint8_t glyph;
  std::uint8_t attribute;
};

TEST(ChartPageDrawing, TheMostImportantObjectWinsASharedCell) {
  ChartPage page;
  // All in one cell at (60,12): 80 light years east of the ship.
  page.place(5, 1580, 1200, "Plain");
  page.place(6, 1581, 1201, "Owned");
  page.place(7, 1579, 1199, "Based");
  page.result->planetCount = 1;
  page.result->planetRecords[0].planetId = 6;
  page.result->starbaseCount = 1;
  page.result->starbaseRecords[0].planetId = 7;
  page.result->shipCount = 2;
  page.result->shipRecords[1].x = 1580;
  page.result->shipRecords[1].y = 1202;
  page.result->targetCount = 1;
  page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1578, 1203, 1, 0, chars<20>("Tithe")};
  const WinnerCase cases[] = {
      {"own ship", shipGlyph, attributeOf(colour::lightCyan, colour::black)},
      {"target", targetGlyph, attributeOf(colour::lightRed, colour::black)},
      {"own starbase planet", baseGlyph, attributeOf(colour::lightGreen, colour::black)},
      {"own planet", planetGlyph, attributeOf(colour::lightGreen, colour::black)},
      {"planet", planetGlyph, attributeOf(colour::lightGrey, colour::black)},
  };
  for (const WinnerCase& c : cases) {
    page.open();
    page.draw();
    EXPECT_EQ(page.at(60, 12).character, c.glyph) << c.what;
    EXPECT_EQ(page.at(60, 12).attribute, c.attribute) << c.what;
    if (page.result->shipCount == 2) {
      page.result->shipCount = 1;
    } else if (page.result->targetCount == 1) {
      page.result->targetCount = 0;
    } else if (page.result->starbaseCount == 1) {
      page.result->starbaseCount = 0;
    } else {
      page.result->planetCount = 0;
    }
  }
}

TEST(ChartPageDrawing, LabelsStandBesidePlanetsWhereThereIsRoomNeverOverAnObject) {
  ChartPage page;
  page.place(9, 1580, 1200, "Alpha");  // column 60, row 12
  // Row 7: Beta at column 60 has Gamma three columns right and Delta three left.
  page.place(10, 1580, 1240, "Beta");
  page.place(11, 1592, 1240, "Gamma");
  page.place(12, 1568, 1240, "Delta");
  // Row 2: Epsilon at column 45 and Zeta at 35, both with room on the right.
  page.place(13, 1520, 1280, "Epsilon");
  page.place(14, 1480, 1280, "Zeta");
  page.open();
  page.draw();
  EXPECT_EQ(page.row(12).substr(59), "\x07 Alpha");
  EXPECT_EQ(page.row(7).substr(50), "Delta \x07  \x07  \x07 Gamma");
  EXPECT_EQ(page.row(2).substr(34), "\x07 Zeta    \x07 Epsilon");
  // Right of this one is the ship: its name goes to the left.
  page.place(15, 1492, 1200, "Overlong Name");  // column 38
  page.open();
  page.draw();
  EXPECT_EQ(page.row(12).substr(23, 17), "Overlong Name \x07 \x1E");
  // Nor may a name cover the cursor's cell when nothing else stands there.
  page.result->shipRecords[0].x = 1400;
  page.open(ChartOpenedFrom::other);
  page.state.view.cursor = {1500, 1200};
  page.draw();
  EXPECT_EQ(page.row(12).substr(23, 17), "Overlong Name \x07 \xC5");
  page.place(15, 1484, 1200, "Overlong Name");  // column 36: right, round the cursor, won't do
  page.open(ChartOpenedFrom::other);
  page.state.view.cursor = {1500, 1200};
  page.draw();
  EXPECT_EQ(page.row(12).substr(21, 19), "Overlong Name \x07   \xC5");
}

TEST(ChartPageDrawing, TheCurrentShipsCourseIsADottedLineToItsDestination) {
  ChartPage page;
  page.result->shipRecords[0].destinationDx = 40;   // 10 columns east
  page.result->shipRecords[0].destinationDy = -16;  // 2 rows south
  page.place(9, 1520, 1196, "Alpha");               // on the way: column 45, row 13
  page.open();
  page.draw();
  int dots = 0;
  for (int column = 41; column <= 50; ++column) {
    for (int row = 12; row <= 14; ++row) {
      const Cell& cell = page.at(column, row);
      if (cell.character != courseGlyph) continue;
      ++dots;
      EXPECT_EQ(cell.attribute, attributeOf(colour::cyan, colour::black));
    }
  }
  EXPECT_EQ(dots, 9);  // ten cells, one of them the planet's
  EXPECT_EQ(page.at(50, 14).character, courseGlyph);
  EXPECT_EQ(page.at(45, 13).character, planetGlyph);
}

TEST(ChartPageDrawing, TheStatusLineGivesDistanceAndTurnsAtWarpZeroOneAndNine) {
  ChartPage page;
  page.open();
  page.state.view.cursor = {1600, 1200};
  const std::pair<std::uint16_t, const char*> cases[] = {
      {0, "(1600,1200)  100 LY, not moving"},
      {1, "(1600,1200)  100 LY, 100 turns at warp 1"},
      {9, "(1600,1200)  100 LY, 2 turns at warp 9"},
  };
  for (const auto& [warp, text] : cases) {
    page.result->shipRecords[0].warp = warp;
    page.draw();
    EXPECT_EQ(page.status(), text);
  }
  // Opened on a target, there is no ship to measure from.
  page.result->targetCount = 1;
  page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1600, 1200, 1, 0, chars<20>("Tithe")};
  page.open(ChartOpenedFrom::targets);
  page.draw();
  EXPECT_EQ(page.status(), "(1600,1200)  Tithe (ID 214, Drusse Corsairs)");
}

TEST(ChartPageDrawing, ALongStatusLineIsCutAtTheLastColumnOfAnySize) {
  ChartPage page;
  page.result->shipCount = 6;
  for (std::size_t k = 0; k < 6; ++k) {
    page.result->shipRecords[k].x = 1500;
    page.result->shipRecords[k].y = 1200;
    page.result->shipRecords[k].id = static_cast<std::uint16_t>(100 + k);
    page.result->shipRecords[k].name = chars<20>("Twenty Letters Long.");
  }
  page.open();
  page.draw();
  const std::string line = gridRowText(page.grid, 25);
  EXPECT_EQ(line.size(), 80u);
  std::string whole = "(1500,1200)  Twenty Letters Long. (ID 100)";
  for (int id = 101; id <= 105; ++id)
    whole += "; Twenty Letters Long. (ID " + std::to_string(id) + ")";
  whole += "  0 LY, 0 turns at warp 9";
  EXPECT_EQ(line, whole.substr(0, 80));
  page.draw(132, 43);
  EXPECT_EQ(gridRowText(page.grid, 43), whole.substr(0, 132));
  page.draw(255, 30);
  EXPECT_EQ(page.status(), whole);
}

TEST(ChartPageDrawing, ALargerPageShowsMoreOfTheMapToItsLastColumnAndRow) {
  ChartPage page;
  // At 4 light years a column, 132 x 42 map cells: the cursor's cell is (66,21).
  page.place(9, 1500 + 66 * 4, 1200, "East");
  page.place(10, 1500 - 65 * 4, 1200 + 20 * 8, "North");
  page.place(11, 1500, 1200 - 21 * 8, "South");
  page.open();
  page.draw(132, 43);
  EXPECT_EQ(page.at(66, 21).character, shipGlyph);
  EXPECT_EQ(page.at(132, 21).character, planetGlyph);
  EXPECT_EQ(page.at(1, 1).character, planetGlyph);
  EXPECT_EQ(page.at(66, 42).character, planetGlyph);
  EXPECT_EQ(page.row(43).substr(0, 11), "(1500,1200)");
  // At 80 x 25 none of them is on the map.
  page.draw();
  for (int r = 1; r <= 24; ++r) {
    for (int c = 1; c <= 80; ++c) {
      if (c == 40 && r == 12) continue;
      EXPECT_EQ(page.at(c, r).character, ' ') << c << "," << r;
    }
  }
}

TEST(ChartPageDrawing, NamesShowTheirControlBytesAsGlyphs) {
  ChartPage page;
  page.place(9, 1520, 1200, "Ve\x1b[2J\x07");
  page.open();
  page.draw();
  EXPECT_EQ(page.row(12).substr(44), "\x07 Ve\x1b[2J\x07");
  page.state.view.cursor = {1520, 1200};
  page.draw();
  EXPECT_NE(page.status().find("Ve\x1b[2J\x07 (9)"), std::string::npos);
}

TEST(ChartPageDrawing, WithoutAStarChartOnlyShipsAndTargetsAreDrawn) {
  ChartPage page;
  page.place(9, 1520, 1200, "Alpha");
  page.result->planetCount = 1;
  page.result->planetRecords[0].planetId = 9;
  page.result->targetCount = 1;
  page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1480, 1200, 1, 0, chars<20>("Tithe")};
  page.settings.useXyplan = false;
  page.result->shipRecords[0].name = chars<20>("Lantern");
  page.open(ChartOpenedFrom::planets);
  page.draw();
  EXPECT_EQ(page.at(40, 12).character, shipGlyph);
  EXPECT_EQ(page.at(35, 12).character, targetGlyph);
  EXPECT_EQ(page.at(45, 12).character, ' ');
  EXPECT_EQ(page.status(),
            "(1500,1200)  no star chart loaded  Lantern (ID 12)  0 LY, 0 turns at warp 9");
}

}  // namespace
}  // namespace quellmar
