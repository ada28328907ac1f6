// The Ships page on the page model: every line, column and colour, the point values
// on the bottom row, and the two star chart searches against a scripted keyboard.
#include <gtest/gtest.h>

#include <string>

#include "rules/text.hpp"
#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"
#include "views/ship_target_testing.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

using builder::chars;
using testing::attributesOf;
using testing::shownText;

const std::string hullName = "Larkspur Class Heavy Cruiser";  // 28 of 30 characters

// One armed ship of race 4 at (1200,1300) heading for (1190,1340). Its parts cost:
// hull 110, two engines 74, four beams 16, two launchers 20, fifteen torpedoes 300,
// so 520 used; its cargo adds 3 x 13 + 5 + 20 = 64, so 584 in all.
struct ShipPage : testing::ViewFixture {
  // Builds the ship and just the parts it uses. Type numbers count from 1, so hull 5 is
  // hullSpecs[4], engine 1 engineSpecs[0], beam 3 beamSpecs[2] and torpedo 2 torpSpecs[1].
  ShipPage() {
    ReferenceData& ref = *reference;
    // A mineral unit counts 3 points and a megacredit 1: 3 x (10 + 5 + 5) + 50 = 110. The 2
    // between them is the number of engines.
    ref.hullSpecs[4] = {chars<30>(hullName), {10, 5, 5}, 2, 50};
    // 10 + 3 x 9 = 37 for one engine, 74 for the two the hull asks for.
    ref.engineSpecs[0] = {chars<20>("Pulse Drive"), 10, {3, 3, 3}};
    ref.beamSpecs[2] = {chars<20>("Ion Lance"), 1, {1, 0, 0}};
    // The 4 and the two mineral units make a launcher, 4 + 3 x 2 = 10. Each torpedo comes to 20,
    // nine above the 11 given here.
    ref.torpSpecs[1] = {chars<20>("Spark Torpedo"), 11, 4, {1, 1, 0}};
    // Moves the whole chart far from the ship, so the two planets placed next are the only ones a
    // search can find near it. Planet 7 lies exactly at its position, planet 41 ten units from its
    // destination.
    for (StarChartEntry& entry : ref.starChart) entry = {9000, 9000};
    ref.starChart[6] = {1200, 1300};
    ref.planetNames[6] = chars<20>("Alpha");
    ref.starChart[40] = {1190, 1330};
    ref.planetNames[40] = chars<20>("Quenby's Rest");
    // Off by default, so the page shows one course line; tests that want the searches turn it on
    // before show.
    settings.useXyplan = false;

    result->shipCount = 1;
    ShipRecord& s = ship();
    s.id = 42;
    s.owner = 4;
    s.friendlyCode = chars<3>("a7x");
    s.warp = 7;
    s.x = 1200;
    s.y = 1300;
    // The destination is stored as an offset from the position: 1200 - 10 = 1190 and 1300 + 40 =
    // 1340.
    s.destinationDx = -10;
    s.destinationDy = 40;
    s.engineType = 1;
    s.hullType = 5;
    s.beamType = 3;
    s.beamCount = 4;
    s.torpedoType = 2;
    s.launcherCount = 2;
    s.ammunition = 15;
    s.mission = 7;
    s.towTarget = 12;
    s.damage = 35;
    s.clans = 8;
    s.name = chars<20>("Wayfarer of Osk");
    s.neutronium = 120;
    s.tritanium = 10;
    s.duranium = 2;
    s.molybdenum = 1;
    s.supplies = 5;
    s.mc = 20;
    // Stands in for the browse loop, which would hand over a cleared window in green and an empty
    // name box and bottom row.
    testing::prepareViewWindow(screen);
  }
  // Counts from 1, like the record numbers of the page.
  ShipRecord& ship(std::size_t n = 1) { return result->shipRecords[n - 1]; }
  std::uint16_t show(std::uint16_t record = 1) {
    // Clamps first, as the loop does, and returns the number so that a test can check it. The view
    // gets nothing but a way to ask whether a key is waiting.
    record = clampedByTheLoop(section::ships, record);
    showShipView(context(), record, keyboard.keyWaiting);
    return record;
  }
  // The two helpers split a row at column 60, where the cargo starts. Both drop trailing blanks,
  // so checks on the fill of a field read the screen directly.
  std::string left(int windowRow) { return shownText(screen, 3, 12 + windowRow, 57); }
  std::string cargo(int windowRow) { return shownText(screen, 60, 12 + windowRow, 21); }
};

TEST(ShipView, DrawsEveryLineOfTheLeftColumnAndTheCargo) {
  ShipPage page;
  EXPECT_EQ(page.show(), 1);
  const TextScreen& screen = page.screen;

  EXPECT_EQ(screenText(screen, 35, 7, 20), "Wayfarer of Osk     ");
  EXPECT_EQ(attributesOf(screen, 35, 7, 15), std::string(15, attributeOf(2, 0)));

  EXPECT_EQ(page.left(1), "ID:            42");
  // The hull name stands whole, its fill included.
  EXPECT_EQ(screenText(screen, 3, 14, 45), "Hull:          " + hullName + "  ");
  EXPECT_EQ(page.left(3), "Friendly Code: a7x     Mission: Tow <12>");
  EXPECT_EQ(page.left(4), "");
  // The number starts at cell 19 of the line, where the counts of beams and launchers below also
  // stand.
  EXPECT_EQ(page.left(5), "Damage:           35 %");
  EXPECT_EQ(screenText(screen, 3, 18, 40), "Beam Weapons:     4 Ion Lance" + std::string(11, ' '));
  EXPECT_EQ(screenText(screen, 3, 19, 40),
            "Torpedo Launcher: 2 Spark Torpedo" + std::string(7, ' '));
  EXPECT_EQ(page.left(8), "");
  EXPECT_EQ(page.left(9), "Course:      (1200,1300) - (1190,1340)");
  EXPECT_EQ(page.left(10), "Speed:       Warp 7");
  EXPECT_EQ(page.left(11), "");

  const char* cargo[] = {
      "Cargo:",
      "  120 kt Neutronium",
      "   10 kt Tritanium",
      "    2 kt Duranium",
      "    1 kt Molybdenum",
      "    5 kt Supplies",
      "    8 Clans",
      "   20 MC",
      "   15 Torpedos",
      "",
  };
  // Row 10 is expected empty: the ammunition line is the last one in the column.
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(page.cargo(row), cargo[row - 1]) << row;
  EXPECT_EQ(shownText(screen, 3, 13, 57), "ID:            42");  // nothing spills left

  // Damage: label green, the number and " %" light red.
  EXPECT_EQ(attributesOf(screen, 3, 17, 22),
            std::string(18, attributeOf(2, 0)) + std::string(4, attributeOf(12, 0)));
  EXPECT_EQ(attributesOf(screen, 3, 18, 22), std::string(22, attributeOf(2, 0)));

  // Of the cargo, the 10 + 2 + 1 mineral units, the supplies and the money count. The 120 kt of
  // neutronium and the 8 clans do not, or the total would be higher than 584.
  EXPECT_EQ(shownText(screen, 45, 25, 20), "ptScore: 584");
  EXPECT_EQ(shownText(screen, 65, 25, 16), "used: 520");
  EXPECT_EQ(attributesOf(screen, 45, 25, 12), std::string(12, attributeOf(15, 2)));
  EXPECT_EQ(attributesOf(screen, 65, 25, 9), std::string(9, attributeOf(15, 2)));

  // Window and colours must be as prepareViewWindow left them, although the page writes into two
  // columns and outside the window.
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
  EXPECT_EQ(screen.colours, attributeOf(2, 0));
}

TEST(ShipView, UndamagedShipIsAllGreen) {
  ShipPage page;
  page.ship().damage = 0;
  page.show();
  EXPECT_EQ(page.left(5), "Damage:           0 %");
  // All 21 cells of the line, number and percent sign included, so light red depends on damage
  // above 0.
  EXPECT_EQ(attributesOf(page.screen, 3, 17, 21), std::string(21, attributeOf(2, 0)));
}

TEST(ShipView, ArmamentLinesAndTheAmmunitionLine) {
  struct Case {
    const char* what;
    void (*change)(ShipRecord&);
    std::string beams;
    std::string weapons;
    std::string ammunition;  // cargo row 9
  };
  // The second case keeps 15 in ammunition yet expects no ninth cargo line: without bays or
  // launchers there is nothing to name the load after. In the third the two launchers stay set,
  // and the bays decide both the weapon line and the word Fighter.
  const Case cases[] = {
      {"no beams, type 0 not looked up",
       [](ShipRecord& s) {
         s.beamCount = 0;
         s.beamType = 0;
       },
       "Beam Weapons:     none", "Torpedo Launcher: 2 Spark Torpedo", "   15 Torpedos"},
      {"neither bays nor launchers",
       [](ShipRecord& s) {
         s.launcherCount = 0;
         s.torpedoType = 0;
       },
       "Beam Weapons:     4 Ion Lance", "Torpedo Launcher: none", ""},
      {"bays win over launchers",
       [](ShipRecord& s) {
         s.fighterBays = 3;
         s.ammunition = 30;
       },
       "Beam Weapons:     4 Ion Lance", "Fighter Bays:     3", "   30 Fighter"},
  };
  for (const Case& c : cases) {
    // A new page for each case, so a change made by one never reaches the next.
    ShipPage page;
    c.change(page.ship());
    page.show();
    EXPECT_EQ(page.left(6), c.beams) << c.what;
    EXPECT_EQ(page.left(7), c.weapons) << c.what;
    EXPECT_EQ(page.cargo(9), c.ammunition) << c.what;
  }
}

// The record's name is trimmed for the box; the friendly code and the parts' names
// are written whole, NULs and what follows them included, so nothing shifts.
TEST(ShipView, NameInTheBoxIsTrimmedAndStoredFieldsAreWrittenWhole) {
  using namespace std::string_literals;
  ShipPage page;
  ReferenceData& ref = *page.reference;
  // The s suffix keeps the text behind the NUL; a plain literal turned into a string would end
  // there. The second argument fills the rest of the field with NULs instead of blanks.
  ref.hullSpecs[4].name = chars<30>("Larkspur\0spare"s, '\0');
  ref.beamSpecs[2].name = chars<20>("Ion\0Lance"s, '\0');
  ref.torpSpecs[1].name = chars<20>("Spark\0old"s, '\0');
  page.ship().name = chars<20>("Keel\0of Rust"s);
  // Starts with a NUL, so code that treated it as a C string would write nothing and shift the
  // mission to the left.
  page.ship().friendlyCode = {'\0', 'k', ' '};
  page.show();
  const TextScreen& screen = page.screen;
  // The name ends at its first NUL and the box is blank from there, while the parts' names below
  // keep the text behind theirs.
  EXPECT_EQ(screenText(screen, 35, 7, 20), "Keel" + std::string(16, ' '));
  EXPECT_EQ(screenText(screen, 3, 15, 40), "Friendly Code: \0k      Mission: Tow <12>"s);
  EXPECT_EQ(screenText(screen, 18, 14, 30), "Larkspur\0spare"s + std::string(16, '\0'));
  EXPECT_EQ(screenText(screen, 23, 18, 20), "Ion\0Lance"s + std::string(11, '\0'));
  EXPECT_EQ(screenText(screen, 23, 19, 20), "Spark\0old"s + std::string(11, '\0'));
}

TEST(ShipView, LongMissionTextIsCoveredByTheCargoColumn) {
  ShipPage page;
  page.ship().mission = 65535;
  page.ship().interceptTarget = 65535;
  page.ship().towTarget = 65535;
  page.show();
  // The mission text runs on past column 59, but its last two digits are gone: the cargo has to be
  // written after it for the Tritanium line to come out whole.
  EXPECT_EQ(screenText(page.screen, 3, 15, 57),
            "Friendly Code: a7x     Mission: Mission 65535, 65535, 655");
  EXPECT_EQ(page.cargo(3), "   10 kt Tritanium");
}

TEST(ShipView, RecordNumberIsClampedToTheLastShip) {
  ShipPage page;
  page.result->shipCount = 12;
  page.ship(12).name = chars<20>("Twelfth Keel");
  // Records 2 to 11 stay as they are by default; only the last one is shown, and it needs a name
  // and a hull.
  page.ship(12).hullType = 5;
  EXPECT_EQ(page.show(32767), 12);
  EXPECT_EQ(shownText(page.screen, 35, 7, 20), "Twelfth Keel");
}

TEST(ShipView, CourseWithoutStarChartShowsSignedDestinationsAndSearchesNothing) {
  ShipPage page;
  // 20 - 50 = -30 must be shown with its sign, and 65535 + 32767 = 98302 does not fit 16 bits.
  page.ship().x = 20;
  page.ship().destinationDx = -50;
  page.ship().y = 65535;
  page.ship().destinationDy = 32767;  // formed without wrapping
  page.keys.press({'x'});
  page.show();
  EXPECT_EQ(page.left(9), "Course:      (20,65535) - (-30,98302)");
  // A key is waiting, but with the star chart off there is no search to stop, so the keyboard is
  // not even asked.
  EXPECT_EQ(page.keys.looks, 0);
  EXPECT_EQ(shownText(page.screen, 45, 25, 20), "ptScore: 584");
}

TEST(ShipView, StarChartFillsInBothLocationLines) {
  ShipPage page;
  page.settings.useXyplan = true;
  page.show();
  // A planet at distance 0 is given with at, one further off with its distance: (1190,1330) is 10
  // from the destination (1190,1340).
  EXPECT_EQ(page.left(9), "Location:    (1200,1300), at Alpha");
  EXPECT_EQ(page.left(10), "Destination: (1190,1340), 10 LY from Quenby's Rest");
  // The course now takes two lines, which moves the speed from row 10 to row 11.
  EXPECT_EQ(page.left(11), "Speed:       Warp 7");
  EXPECT_EQ(page.left(12), "");
  EXPECT_EQ(page.keys.looks, 2);  // one look before each search, none during one
  EXPECT_EQ(page.cargo(9), "   15 Torpedos");
  EXPECT_EQ(page.screen.window, (TextWindow{3, 13, 80, 24}));
  EXPECT_EQ(page.screen.colours, attributeOf(2, 0));
}

TEST(ShipView, WaitingKeysStopTheSearchesAndAreNeverTaken) {
  struct Case {
    int keyVisibleFromLook;  // 0: already waiting
    std::string location;
    std::string destination;
  };
  const Case cases[] = {
      {0, "Location:    ...wait...", "Destination: ...wait..."},
      // Arrives while the first search runs: seen at the look before the second.
      {2, "Location:    (1200,1300), at Alpha", "Destination: ...wait..."},
  };
  for (const Case& c : cases) {
    ShipPage page;
    page.settings.useXyplan = true;
    // Must be set before show, as it decides at which look the queued key first appears to be
    // waiting.
    page.keys.visibleFromLook = c.keyVisibleFromLook;
    page.keys.pressScan(scan::right);
    page.show();
    EXPECT_EQ(page.left(9), c.location) << c.keyVisibleFromLook;
    EXPECT_EQ(page.left(10), c.destination) << c.keyVisibleFromLook;
    EXPECT_EQ(page.left(11), "Speed:       Warp 7");
    // Stopping the searches affects those two lines alone; the points are still worked out and
    // shown.
    EXPECT_EQ(shownText(page.screen, 45, 25, 20), "ptScore: 584");
    EXPECT_EQ(shownText(page.screen, 65, 25, 16), "used: 520");
    // The view may ask for a key but not read it: both entries queued for the scan key must still
    // be there for the browse loop.
    EXPECT_EQ(page.keys.taken, 0);
    EXPECT_EQ(page.keys.keys.size(), 2u);
  }
}

TEST(ShipView, KeysOutsideTheirTablesShowTheMarkerAndCountNothing) {
  struct Case {
    const char* what;
    void (*change)(ShipRecord&);
    int row;  // screen row of the marked line, 0 if none is shown
    std::string line;
    std::string used;
  };
  const std::string fill(18, ' ');
  // The full cost is 520. Without the engines 520 - 74 = 446 remains, without the beams 520 - 16 =
  // 504. An unknown torpedo type takes the launchers and the load with it: 520 - 20 - 300 = 200.
  // The marker is filled with blanks to the width of the name it replaces, 30 cells for a hull and
  // 20 for a weapon.
  const Case cases[] = {
      // No hull: no engine count either, leaving beams 16, launchers 20, torpedoes 300.
      {"hull 0", [](ShipRecord& s) { s.hullType = 0; }, 14,
       "Hull:          ?0" + std::string(28, ' '), "used: 336"},
      {"hull 106", [](ShipRecord& s) { s.hullType = 106; }, 14,
       "Hull:          ?106" + std::string(26, ' '), "used: 336"},
      {"engine 0", [](ShipRecord& s) { s.engineType = 0; }, 0, "", "used: 446"},
      {"engine 10", [](ShipRecord& s) { s.engineType = 10; }, 0, "", "used: 446"},
      {"beam 0", [](ShipRecord& s) { s.beamType = 0; }, 18, "Beam Weapons:     4 ?0" + fill,
       "used: 504"},
      {"beam 11", [](ShipRecord& s) { s.beamType = 11; }, 18,
       "Beam Weapons:     4 ?11" + std::string(17, ' '), "used: 504"},
      {"torpedo 0", [](ShipRecord& s) { s.torpedoType = 0; }, 19, "Torpedo Launcher: 2 ?0" + fill,
       "used: 200"},
      {"torpedo 11", [](ShipRecord& s) { s.torpedoType = 11; }, 19,
       "Torpedo Launcher: 2 ?11" + std::string(17, ' '), "used: 200"},
  };
  for (const Case& c : cases) {
    ShipPage page;
    page.settings.useXyplan = true;
    c.change(page.ship());
    page.show();
    // The engine has no line on the page, so its two cases can be seen in the points alone.
    if (c.row != 0) {
      EXPECT_EQ(screenText(page.screen, 3, c.row, static_cast<int>(c.line.size())), c.line)
          << c.what;
    }
    EXPECT_EQ(shownText(page.screen, 65, 25, 16), c.used) << c.what;
  }
}

TEST(ShipView, SearchesBeyondSixteenBitsNeverWrap) {
  ShipPage page;
  page.settings.useXyplan = true;
  // The destination becomes 65535 + 32767 = 98302 and 65535 - 32768 = 32767. Kept in 16 bits, the
  // first would wrap to 32766.
  page.ship().x = 65535;
  page.ship().y = 65535;
  page.ship().destinationDx = 32767;
  page.ship().destinationDy = -32768;
  // Planet 100 sits on the ship's own position at the far corner of the 16-bit range, so the first
  // search has an exact match to find.
  page.reference->starChart[99] = {65535, 65535};
  page.reference->planetNames[99] = chars<20>("Rimward Gate");
  page.show();
  EXPECT_EQ(page.left(9), "Location:    (65535,65535), at Rimward Gate");
  // From here to the planets at (9000,9000) the x distance is 89302, whose square is above 32
  // bits. A wrapped sum could make such a planet look near.
  EXPECT_EQ(page.left(10), "Destination: (98302,32767), no planet near");
}

}  // namespace
}  // namespace quellmar
