// The star chart drawn into page models of several sizes: glyphs and colours of
// what wins a cell, labels, the course, the cursor and the status line.
#include "views/chart_view.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/needs_a_look.hpp"
#include "screen/grid_text.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"
#include "views/view_text.hpp"

namespace quellmar {
namespace {

using builder::chars;

constexpr std::uint8_t planetGlyph = 0x07, baseGlyph = 0x04, shipGlyph = 0x1E, targetGlyph = 0x1F,
                       courseGlyph = 0xFA, cursorGlyph = 0xC5, ringGlyph = 0xB0, threatGlyph = 0xF9;
constexpr std::uint8_t ringAttribute = attributeOf(colour::darkGrey, colour::black);

// A ship at (1500,1200), warp 9, standing still; every planet far off unless placed.
// The turn is race 3's: a planet record of owner `player` is an own planet.
struct ChartPage : testing::ViewFixture {
  static constexpr std::uint16_t player = 3;
  ChartPage() {
    result->turnInfo.player = player;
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
  // The status line as drawn: the text, the zoom step at the right end.
  std::string line(const std::string& text, const std::string& zoom = "4 LY") const {
    const std::size_t room = static_cast<std::size_t>(grid.size.width) - zoom.size();
    return text + std::string(room - std::min(room, text.size()), ' ') + zoom;
  }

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
  EXPECT_EQ(page.status(),
            page.line("(1500,1200)  from Brass Lantern: 0 LY  Brass Lantern (ID 12)"));
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(page.at(column, 25).attribute, attributeOf(colour::white, colour::green));
  }
  // From Targets without a target it opens on the current ship, and measures from it.
  page.open(ChartOpenedFrom::targets);
  page.draw();
  EXPECT_EQ(page.status(),
            page.line("(1500,1200)  from Brass Lantern: 0 LY  Brass Lantern (ID 12)"));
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
  EXPECT_EQ(page.status(), page.line("(1504,1200)  from Brass Lantern: 4 LY, 1 turn at warp 9"));
  page.state.view.cursor = {1500, 1200};
  page.state.view.zoomStep = zoomedIn(page.state.view.zoomStep);  // 2 light years a column
  page.draw();
  EXPECT_EQ(page.at(50, 12).character, planetGlyph);
  page.state.view.zoomStep = widestZoomStep;
  page.draw();
  EXPECT_EQ(page.at(40, 12).character, shipGlyph);  // 20 light years: the same cell
  EXPECT_EQ(page.status(),
            page.line("(1500,1200)  from Brass Lantern: 0 LY  Alpha (9); Brass Lantern (ID 12)",
                      "64 LY"));
}

// What shares the cell at (60,12), and how the cell looks.
struct SharedCellCase {
  const char* what;
  bool ship, target, base, ownPlanet;
  std::uint8_t glyph;
  std::uint8_t attribute;
};

TEST(ChartPageDrawing, ASharedCellShowsWhatMattersAndNothingHides) {
  constexpr std::uint8_t onBlack = colour::black, onOwnGround = colour::green;
  const SharedCellCase cases[] = {
      // A target on an own planet stays a target, whatever else is there.
      {"all", true, true, true, true, targetGlyph, attributeOf(colour::lightRed, onOwnGround)},
      {"target at a base", false, true, true, false, targetGlyph,
       attributeOf(colour::lightRed, onOwnGround)},
      {"target at an own planet", false, true, false, true, targetGlyph,
       attributeOf(colour::lightRed, onOwnGround)},
      // A base with ships keeps its glyph, in the ships' colour on the own ground.
      {"ship at a base", true, false, true, true, baseGlyph,
       attributeOf(colour::lightCyan, onOwnGround)},
      {"ship at an own planet", true, false, false, true, shipGlyph,
       attributeOf(colour::lightCyan, onOwnGround)},
      {"ship and target", true, true, false, false, shipGlyph,
       attributeOf(colour::lightCyan, onBlack)},
      {"target", false, true, false, false, targetGlyph, attributeOf(colour::lightRed, onBlack)},
      {"own starbase planet", false, false, true, true, baseGlyph,
       attributeOf(colour::lightGreen, onBlack)},
      {"own planet", false, false, false, true, planetGlyph,
       attributeOf(colour::lightGreen, onBlack)},
      {"planet", false, false, false, false, planetGlyph, attributeOf(colour::lightGrey, onBlack)},
  };
  for (const SharedCellCase& c : cases) {
    ChartPage page;
    // All in one cell at (60,12): 80 light years east of the ship.
    page.place(5, 1580, 1200, "Plain");
    page.place(6, 1581, 1201, "Owned");
    page.place(7, 1579, 1199, "Based");
    page.result->planetCount = c.ownPlanet ? 1 : 0;
    page.result->planetRecords[0].planetId = 6;
    page.result->planetRecords[0].owner = page.player;
    page.result->starbaseCount = c.base ? 1 : 0;
    page.result->starbaseRecords[0].planetId = 7;
    page.result->shipCount = c.ship ? 2 : 1;
    page.result->shipRecords[1].x = 1580;
    page.result->shipRecords[1].y = 1202;
    page.result->targetCount = c.target ? 1 : 0;
    page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1578, 1203, 1, 0, chars<20>("Tithe")};
    page.open();
    page.draw();
    EXPECT_EQ(page.at(60, 12).character, c.glyph) << c.what;
    EXPECT_EQ(page.at(60, 12).attribute, c.attribute) << c.what;
  }
}

// One rule for both: a planet record of another race is not the player's, not
// drawn as an own planet (nor its base as an own one) and not counted as own by
// Needs a look; the same record of the player's is both.
TEST(ChartPageDrawing, APlanetRecordOfAnotherRaceIsNotOwnOnTheChartNorInNeedsALook) {
  constexpr std::uint16_t rival = 4;
  for (const std::uint16_t owner : {rival, ChartPage::player}) {
    ChartPage page;
    page.place(6, 1580, 1200, "Owned");   // column 60, row 12
    page.place(8, 1540, 1200, "Theirs");  // column 50
    page.result->planetCount = 2;
    page.result->planetRecords[0].planetId = 6;
    page.result->planetRecords[0].owner = page.player;
    page.result->planetRecords[1].planetId = 8;
    page.result->planetRecords[1].owner = owner;
    for (std::size_t r = 0; r < 2; ++r) page.result->planetRecords[r].mines = 1;  // over 0
    page.result->starbaseCount = 1;
    page.result->starbaseRecords[0].planetId = 8;
    // 40 light years south of planet 8, 57 from planet 6: at warp 9 it reaches either.
    page.result->targetCount = 1;
    page.result->targetRecords[0] = TargetRecord{214, 5, 9, 1540, 1160, 1, 0, chars<20>("Tithe")};
    page.open();
    page.draw();
    const bool own = owner == page.player;
    const Cell ownPlanet{planetGlyph, attributeOf(colour::lightGreen, colour::black)};
    const Cell ownBase{baseGlyph, attributeOf(colour::lightGreen, colour::black)};
    const Cell planet{planetGlyph, attributeOf(colour::lightGrey, colour::black)};
    EXPECT_EQ(page.at(60, 12), ownPlanet);
    EXPECT_EQ(page.at(50, 12), own ? ownBase : planet) << owner;

    const std::vector<LookItem> items = needsALook(*page.result, *page.reference);
    std::vector<std::uint32_t> overMaximum;
    for (const LookItem& item : items) {
      if (item.reason == LookReason::structureOverMaximum) overMaximum.push_back(item.position);
    }
    const std::vector<std::uint32_t> ownRecords =
        own ? std::vector<std::uint32_t>{0, 1} : std::vector<std::uint32_t>{0};
    EXPECT_EQ(overMaximum, ownRecords) << owner;
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().reason, LookReason::targetInReach);
    EXPECT_EQ(items.back().planetId, own ? 8u : 6u) << owner;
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

TEST(ChartPageDrawing, TheStatusLineNamesTheOriginAndTimesTheWayAtItsWarp) {
  ChartPage page;
  page.open();
  page.state.view.cursor = {1600, 1200};
  const std::pair<std::uint16_t, const char*> cases[] = {
      // Standing still: the fewest turns, at the slowest warp that takes no more.
      {0, "(1600,1200)  from Brass Lantern: 100 LY, 2 turns at warp 8-9"},
      {1, "(1600,1200)  from Brass Lantern: 100 LY, 100 turns at warp 1"},
      {9, "(1600,1200)  from Brass Lantern: 100 LY, 2 turns at warp 9"},
  };
  for (const auto& [warp, text] : cases) {
    page.result->shipRecords[0].warp = warp;
    page.draw();
    EXPECT_EQ(page.status(), page.line(text));
  }
  // Opened on a target, the way is the target's at its own warp.
  page.result->targetCount = 1;
  page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1600, 1200, 1, 0, chars<20>("Tithe")};
  page.open(ChartOpenedFrom::targets);
  page.draw();
  EXPECT_EQ(page.status(),
            page.line("(1600,1200)  from Tithe: 0 LY  Tithe (ID 214, Drusse Corsairs)"));
  page.state.view.cursor = {1500, 1200};
  page.draw();
  EXPECT_EQ(page.status(),
            page.line("(1500,1200)  from Tithe: 100 LY, 3 turns at warp 6  Brass Lantern (ID 12)"));
}

TEST(ChartPageDrawing, TheWayEndsAtTheObjectAndFitsEightyColumnsWithAnyOrigin) {
  ChartPage page;
  page.place(9, 1587, 1201, "Alpha");
  page.open();
  page.state.view.cursor = {1586, 1200};  // Alpha alone in the cell: 87.006 away, the cursor 86
  page.draw();
  EXPECT_EQ(page.status(),
            page.line("(1586,1200)  from Brass Lantern: 87 LY, 2 turns at warp 9  Alpha (9)"));
  // The longest way: a twenty-letter origin at warp 1 and the far corner of the
  // chart at 64 light years a column. Position, way and zoom stay whole.
  page.result->shipRecords[0] = ShipRecord{};
  page.result->shipRecords[0].name = chars<20>("Twenty Letters Long.");
  page.result->shipRecords[0].warp = 1;
  page.place(10, 65535, 65535, "Far Corner Of It All");
  page.open();
  page.state.view = ChartView{{65535, 65535}, widestZoomStep};
  page.draw();
  EXPECT_EQ(gridRowText(page.grid, 25),
            "(65535,65535)  from Twenty Letters Long.: 92680 LY, 92681 turns at warp 1  64 LY");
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
  // Position, way and zoom stay whole; the names are cut with the cut glyph.
  const std::string line = gridRowText(page.grid, 25);
  EXPECT_EQ(line.size(), 80u);
  std::string whole = "(1500,1200)  from Twenty Letters Long.: 0 LY  Twenty Letters Long. (ID 100)";
  for (int id = 101; id <= 105; ++id)
    whole += "; Twenty Letters Long. (ID " + std::to_string(id) + ")";
  EXPECT_EQ(line, whole.substr(0, 73) + "\xAF  4 LY");
  page.draw(132, 43);
  EXPECT_EQ(gridRowText(page.grid, 43), whole.substr(0, 125) + "\xAF  4 LY");
  page.draw(255, 30);
  EXPECT_EQ(page.status(), page.line(whole));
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
            page.line("(1500,1200)  no star chart loaded  from Lantern: 0 LY  Lantern (ID 12)"));
}

struct RingCase {
  const char* what;
  ChartOpenedFrom from;
  std::uint16_t warp;
  int zoomStep;
  std::vector<ChartCell> ring;   // of the one-, two- and three-turn rings
  std::vector<ChartCell> clear;  // between them
};

TEST(ChartPageDrawing, RShowsTheRingsOfOneTwoAndThreeTurnsUnderEveryObject) {
  const RingCase cases[] = {
      // 9, 18 and 27 light years at 4 a column and 8 a row.
      {"ship at warp 3",
       ChartOpenedFrom::ships,
       3,
       openingZoomStep,
       {{42, 12}, {45, 12}, {47, 12}, {38, 12}, {36, 12}, {33, 12}, {40, 11}, {40, 10}, {40, 9}},
       {{39, 12}, {41, 12}, {43, 12}, {46, 12}}},
      // 81, 162 and 243 light years at 8 a column and 16 a row.
      {"target at warp 9",
       ChartOpenedFrom::targets,
       9,
       openingZoomStep + 1,
       {{50, 12}, {60, 12}, {70, 12}, {30, 12}, {40, 7}, {40, 2}, {40, 17}, {40, 22}},
       {{45, 12}, {55, 12}, {65, 12}, {40, 5}}},
  };
  for (const RingCase& c : cases) {
    ChartPage page;
    page.result->shipRecords[0].warp = c.warp;
    page.result->targetCount = 1;
    page.result->targetRecords[0] =
        TargetRecord{214, 5, c.warp, 1500, 1200, 1, 0, chars<20>("Tithe")};
    page.open(c.from);
    page.state.view.zoomStep = c.zoomStep;
    page.draw();
    for (const ChartCell& cell : c.ring)
      EXPECT_NE(page.at(cell.column, cell.row).character, ringGlyph);
    page.state.ringsShown = true;
    page.draw();
    for (const ChartCell& cell : c.ring) {
      EXPECT_EQ(page.at(cell.column, cell.row).character, ringGlyph)
          << c.what << " " << cell.column;
      EXPECT_EQ(page.at(cell.column, cell.row).attribute, ringAttribute) << c.what;
    }
    for (const ChartCell& cell : c.clear) {
      EXPECT_EQ(page.at(cell.column, cell.row).character, ' ') << c.what << " " << cell.column;
    }
  }
  // A planet on a ring stays a planet, and its name covers the ring.
  ChartPage page;
  page.result->shipRecords[0].warp = 3;
  page.place(9, 1527, 1200, "Alpha");  // column 47: the three-turn ring
  page.open();
  page.state.ringsShown = true;
  page.draw();
  EXPECT_EQ(page.at(47, 12).character, planetGlyph);
  EXPECT_EQ(page.row(12).substr(46, 7), "\x07 Alpha");
  // Warp 0 and a warp above 9 draw no ring.
  for (std::uint16_t warp : std::to_array<std::uint16_t>({0, 10})) {
    page.result->shipRecords[0].warp = warp;
    page.draw();
    EXPECT_EQ(page.at(42, 12).character, ' ') << warp;
  }
}

TEST(ChartPageDrawing, ATargetsRingsListTheOwnPlanetsItReachesOnALineOfTheirOwn) {
  ChartPage page;
  page.place(6, 1581, 1200, "Owned");  // 81 light years: in reach at warp 9
  page.place(7, 1500, 1282, "Based");  // 82: not
  page.place(8, 1510, 1200, "Lost");   // its record says owner 0: not the player's
  page.result->planetCount = 7;
  page.result->planetRecords[0] = PlanetRecord{};
  page.result->planetRecords[0].owner = page.player;
  page.result->planetRecords[0].planetId = 6;
  page.result->planetRecords[1].planetId = 8;
  for (std::uint16_t n = 20; n <= 24; ++n) {
    page.place(n, static_cast<std::uint16_t>(1480 + n), 1270, "Ninefold Harbour");  // 70 LY
    page.result->planetRecords[n - 18].planetId = n;
    page.result->planetRecords[n - 18].owner = page.player;
  }
  page.result->starbaseCount = 1;
  page.result->starbaseRecords[0].planetId = 7;
  page.result->shipRecords[0].x = 1400;
  page.result->targetCount = 1;
  page.result->targetRecords[0] = TargetRecord{214, 5, 9, 1500, 1200, 1, 0, chars<20>("Tithe")};
  page.open(ChartOpenedFrom::targets);
  page.draw();
  const std::string opened = "(1500,1200)  from Tithe: 0 LY  Tithe (ID 214, Drusse Corsairs)";
  EXPECT_EQ(page.status(), page.line(opened));
  EXPECT_EQ(page.at(1, 24).attribute, attributeOf(colour::lightGrey, colour::black));  // map
  page.state.ringsShown = true;
  page.draw();
  EXPECT_EQ(page.status(), page.line(opened));
  EXPECT_EQ(gridRowText(page.grid, 24),
            "in reach: Owned (6); Ninefold Harbour (20); Ninefold Harbour (21) and 3 more    ");
  for (int column = 1; column <= 80; ++column) {
    EXPECT_EQ(page.at(column, 24).attribute, attributeOf(colour::white, colour::green));
  }
  EXPECT_EQ(page.at(40, 12).character, targetGlyph);  // the map's middle stays where it was
  page.draw(132, 43);
  EXPECT_EQ(page.row(42),
            "in reach: Owned (6); Ninefold Harbour (20); Ninefold Harbour (21); Ninefold "
            "Harbour (22); Ninefold Harbour (23) and 1 more");
  EXPECT_EQ(page.status(), page.line(opened));
  page.result->targetRecords[0].warp = 8;
  page.open(ChartOpenedFrom::targets);
  page.state.ringsShown = true;
  page.draw();
  EXPECT_EQ(page.row(24), "in reach: no own planet");
  // Measured from an own ship instead, the rings are the ship's and list nothing.
  setChartOrigin(page.state, {ChartFromKind::ship, {1400, 1200}, 1}, *page.result, *page.reference);
  page.draw();
  EXPECT_EQ(page.at(1, 24).attribute, attributeOf(colour::lightGrey, colour::black));
}

TEST(ChartPageDrawing, TMarksTheTargetsThatReachAnOwnPlanetWithALineToIt) {
  ChartPage page;
  page.place(6, 1581, 1300, "Owned");
  page.result->planetCount = 1;
  page.result->planetRecords[0].planetId = 6;
  page.result->planetRecords[0].owner = page.player;
  page.result->targetCount = 2;
  // 81 light years west of the planet at warp 9: a threat; 82 north of it: none.
  page.result->targetRecords[0] = TargetRecord{214, 5, 9, 1500, 1300, 1, 0, chars<20>("Tithe")};
  page.result->targetRecords[1] = TargetRecord{215, 5, 9, 1581, 1382, 1, 0, chars<20>("Reaver")};
  page.open(ChartOpenedFrom::targets);
  page.state.view.cursor = {1500, 1308};  // a row north: the target in (40,13)
  const Cell unmarked{targetGlyph, attributeOf(colour::lightRed, colour::black)};
  page.draw();
  EXPECT_EQ(page.at(40, 13), unmarked);
  EXPECT_EQ(page.at(50, 13).character, ' ');
  page.state.threatsShown = true;
  page.draw();
  EXPECT_EQ(page.at(40, 13), (Cell{targetGlyph, attributeOf(colour::yellow, colour::red)}));
  for (int column = 41; column < 60; ++column) {
    EXPECT_EQ(page.at(column, 13), (Cell{threatGlyph, attributeOf(colour::red, colour::black)}))
        << column;
  }
  EXPECT_EQ(page.at(60, 13).character, planetGlyph);
  // Just out of reach: the other target at (60,3) is neither marked nor joined.
  EXPECT_EQ(page.at(60, 3), unmarked);
  for (int row = 4; row < 13; ++row) EXPECT_EQ(page.at(60, row).character, ' ') << row;
}

TEST(ChartPageDrawing, InPlainAsciiPlanetsCourseDotsShipsAndTargetsLookFourWays) {
  ChartPage page;
  page.place(9, 1540, 1200, "Alpha");               // (50,12)
  page.result->shipRecords[0].destinationDx = -40;  // the course to (30,12)
  page.result->targetCount = 1;
  page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1500, 1240, 1, 0, chars<20>("Tithe")};
  page.open();
  page.state.view.cursor = {1500, 1160};  // five rows south: nothing under the cursor
  page.state.plainGlyphs = true;
  page.draw();
  const std::pair<const char*, ChartCell> looks[] = {
      {"planet", {50, 7}}, {"course", {35, 7}}, {"own ship", {40, 7}}, {"target", {40, 2}}};
  std::set<std::uint8_t> seen;
  for (const auto& [what, cell] : looks) {
    const std::uint8_t glyph = page.at(cell.column, cell.row).character;
    EXPECT_TRUE(glyph > ' ' && glyph < 127) << what;
    EXPECT_TRUE(seen.insert(glyph).second) << what;
  }
  EXPECT_EQ(page.row(7).substr(29, 28), "..........^         o Alpha");
  EXPECT_EQ(page.at(40, 12).character, '+');  // the cursor
}

TEST(ChartPageDrawing, TheObjectTabChoseComesFirstOnTheStatusLine) {
  ChartPage page;
  page.place(9, 1500, 1201, "Alpha");
  page.result->targetCount = 1;
  page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1501, 1199, 1, 0, chars<20>("Tithe")};
  page.open();
  // The way ends at the chosen one; with none chosen, at the cursor's position.
  const std::pair<int, const char*> cases[] = {
      {-1,
       "from Brass Lantern: 0 LY  Alpha (9); Brass Lantern (ID 12); Tithe (ID 214, Drusse "
       "Corsairs)"},
      {0,
       "from Brass Lantern: 1 LY, 1 turn at warp 9  [1/3] Alpha (9); Brass Lantern (ID 12); "
       "Tithe (ID 214, Drusse Corsairs)"},
      {1,
       "from Brass Lantern: 0 LY  [2/3] Brass Lantern (ID 12); Alpha (9); Tithe (ID 214, "
       "Drusse Corsairs)"},
      {2,
       "from Brass Lantern: 1 LY, 1 turn at warp 9  [3/3] Tithe (ID 214, Drusse Corsairs); "
       "Alpha (9); Brass Lantern (ID 12)"},
  };
  for (const auto& [choice, text] : cases) {
    page.state.cellChoice = choice;
    page.draw(140, 43);
    EXPECT_EQ(page.status(), page.line(std::string("(1500,1200)  ") + text)) << choice;
  }
}

TEST(ChartPageDrawing, OpenedOnAPlanetOrAStarbaseTheWayIsTheQuickest) {
  ChartPage page;
  page.place(9, 1520, 1200, "Alpha");
  page.result->planetCount = 1;
  page.result->planetRecords[0].planetId = 9;
  page.result->starbaseCount = 1;
  page.result->starbaseRecords[0].planetId = 9;
  for (ChartOpenedFrom from : {ChartOpenedFrom::planets, ChartOpenedFrom::starbases}) {
    page.open(from);
    page.state.view.cursor = {1550, 1240};
    page.draw();
    EXPECT_EQ(page.status(), page.line("(1550,1240)  from Alpha: 50 LY, 1 turn at warp 8-9"));
  }
}

}  // namespace
}  // namespace quellmar

namespace quellmar {
namespace {

TEST(ChartPageDrawing, HDrawsTheOwnShipsTracksAndTheTargetsLastSeen) {
  ChartPage page;
  page.result->targetCount = 1;  // in sight, 20 light years north: rows 7 to 11 stay clear
  page.result->targetRecords[0] = TargetRecord{214, 5, 6, 1500, 1240, 1, 0, chars<20>("Tithe")};
  page.open();
  // The ship came from 40 light years west in turn 10, by 20 west in turn 11.
  ChartHistory& history = page.state.history;
  history.tracks.push_back(
      shipTrack(1, {{{1460, 1200}, 10}, {{1480, 1200}, 11}, {{1500, 1200}, 14}}));
  history.tracks.push_back(shipTrack(1, {{{9000, 9000}, 10}, {{9100, 9000}, 14}}));  // off the map
  history.lastSeen.push_back(
      {TargetRecord{227, 5, 0, 1540, 1200, 1, 65, chars<20>("Salt Widow")}, 11});
  history.firstTurn = 10;
  history.shownTurn = 14;
  history.kept = true;
  page.draw();
  const Cell before = page.at(50, 12);
  EXPECT_EQ(before.character, ' ');
  showChartHistory(page.state, true);
  page.draw();
  const Cell old{0xFA, attributeOf(colour::blue, colour::black)};
  const Cell newer{0xFA, attributeOf(colour::lightBlue, colour::black)};
  for (int column = 30; column <= 35; ++column) EXPECT_EQ(page.at(column, 12), old) << column;
  for (int column = 36; column <= 39; ++column) EXPECT_EQ(page.at(column, 12), newer) << column;
  EXPECT_EQ(page.at(29, 12).character, ' ');  // where the track begins: nothing before it
  EXPECT_EQ(page.at(50, 12), (Cell{targetGlyph, attributeOf(colour::brown, colour::black)}));
  // On it: the status line names it, the line above says when it was seen.
  page.state.view.cursor = {1540, 1200};
  page.draw();
  const std::string seen =
      "Salt Widow (ID 227, Drusse Corsairs) seen turn 11, warp 0, course 65\xF8";
  EXPECT_EQ(page.row(24), seen);
  EXPECT_EQ(page.at(1, 24).attribute, attributeOf(colour::white, colour::green));
  EXPECT_EQ(page.status().substr(0, 42), "(1540,1200)  from Brass Lantern: 40 LY, 1 ");
  EXPECT_NE(page.status().find("  Salt Widow (ID"), std::string::npos) << page.status();
  // Tab chooses it among the cell's other objects; Enter takes its history.
  page.state.view.cursor = {1520, 1200};
  page.state.view.zoomStep = widestZoomStep;  // the ship and both targets in one cell
  page.draw(140, 43);
  EXPECT_EQ(page.row(42), "");
  page.state.cellChoice = 2;
  page.draw(140, 43);
  EXPECT_EQ(page.row(42), seen);
  EXPECT_NE(page.status().find("[3/3] Salt Widow"), std::string::npos);
  EXPECT_EQ(chartSelection(page.state.view, page.state.objects, 2),
            (ChartSelection{ChartPick::lastSeen, 1}));
  // Plain ASCII: each its own glyph.
  page.state.view = ChartView{};
  page.state.view.cursor = {1500, 1200};
  page.state.plainGlyphs = true;
  page.draw();
  EXPECT_EQ(page.row(12).substr(29, 22), ",,,,,,,,,,^         u");
  // T with H: a line, dimmer than a threat's, to the own planet it reached when seen.
  page.state.plainGlyphs = false;
  page.state.view = ChartView{{1500, 1200}, openingZoomStep};
  page.place(9, 1540, 1160, "Owned");  // 40 south of Salt Widow: in reach at warp 8
  page.result->planetCount = 1;
  page.result->planetRecords[0].planetId = 9;
  page.result->planetRecords[0].owner = page.player;
  page.state.objects = collectChartObjects(*page.result, *page.reference, true);
  page.state.history.lastSeen[0].target.warp = 8;
  showChartHistory(page.state, true);
  page.state.threatsShown = true;
  page.draw();
  const Cell dim{threatGlyph, attributeOf(colour::brown, colour::black)};
  EXPECT_EQ(page.at(50, 13), dim);
  EXPECT_EQ(page.at(50, 16), dim);
  EXPECT_EQ(page.at(50, 12), (Cell{targetGlyph, attributeOf(colour::brown, colour::black)}));
  EXPECT_EQ(page.at(50, 17).character, planetGlyph);
  showChartHistory(page.state, false);
  page.draw();
  EXPECT_EQ(page.at(50, 13).character, ' ');
  // Hidden again: the map as it was.
  page.state.plainGlyphs = false;
  showChartHistory(page.state, false);
  page.draw();
  EXPECT_EQ(page.at(50, 12), before);
  EXPECT_EQ(page.at(32, 12).character, ' ');
}

}  // namespace
}  // namespace quellmar
