// The Targets page on the page model: its lines, the mass taken by ship number, the
// course texts, and the one star chart search against a scripted keyboard.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"
#include "views/ship_target_testing.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

using builder::chars;
using testing::shownText;

const std::string raceTwo = "The Fenward League  ";  // 20 characters, fill included
const std::string hullName = "Mossback Ore Hauler";

// A ship of race 2 in sight at (1500,1600); planet 3 lies 10 light years off.
struct TargetPage : testing::ViewFixture {
  TargetPage() {
    ReferenceData& ref = *reference;
    // Entry 1 is race 2; likewise hull 17 is entry 16 and ship 77 is entry 76 below.
    ref.raceShortNames[1] = chars<20>(raceTwo);
    ref.hullSpecs[16] = {chars<30>(hullName), {1, 1, 1}, 1, 1};
    // Every chart entry is first moved far away, so that planet 3 is the nearest to the ship by a
    // wide margin.
    for (StarChartEntry& entry : ref.starChart) entry = {9000, 9000};
    ref.starChart[2] = {1500, 1610};
    ref.planetNames[2] = chars<20>("Tolland");
    // With the chart switched off the location line is coordinates only; tests of the search turn
    // it on themselves.
    settings.useXyplan = false;

    result->targetCount = 1;
    target() = TargetRecord{77, 2, 6, 1500, 1600, 17, 90, chars<20>("Grey Heron")};
    result->shipPositions[76].mass = 240;
    result->shipPositions[0].mass = 999;  // the first entry is not the target's
    testing::prepareViewWindow(screen);
  }
  // Takes record numbers from 1 and does not look at targetCount, so a test that fills a later
  // record has to raise the count itself.
  TargetRecord& target(std::size_t n = 1) { return result->targetRecords[n - 1]; }
  // Clamps as the browse loop does and returns the number used. The page is handed only the
  // keyWaiting function, so it can see that a key is there but has no means to take it.
  std::uint16_t show(std::uint16_t record = 1) {
    record = clampedByTheLoop(section::targets, record);
    showTargetView(context(), record, keyboard.keyWaiting);
    return record;
  }
  std::string line(int windowRow) { return shownText(screen, 3, 12 + windowRow); }
};

TEST(TargetView, DrawsEveryLine) {
  TargetPage page;
  EXPECT_EQ(page.show(), 1);
  const TextScreen& screen = page.screen;
  EXPECT_EQ(screenText(screen, 35, 7, 20), "Grey Heron          ");
  EXPECT_EQ(testing::attributesOf(screen, 35, 7, 10), std::string(10, attributeOf(2, 0)));

  EXPECT_EQ(page.line(1), "ID     77");
  EXPECT_EQ(screenText(screen, 3, 14, 27), "Owner: " + raceTwo);
  // The hull field is 30 wide: 19 letters and 11 blanks after the seven characters of the label.
  EXPECT_EQ(screenText(screen, 3, 15, 37), "Hull:  " + hullName + std::string(11, ' '));
  EXPECT_EQ(page.line(4), "");
  EXPECT_EQ(page.line(5), "Mass:  240 kt");
  EXPECT_EQ(page.line(6), "");
  EXPECT_EQ(page.line(7), "Location: (1500,1600)");
  EXPECT_EQ(page.line(8), "Course:   90\xF8");
  EXPECT_EQ(page.line(9), "Speed:    Warp 6");
  EXPECT_EQ(page.line(10), "");
  // looks counts how often the page asked for a waiting key.
  EXPECT_EQ(page.keys.looks, 0);  // no star chart, no search

  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
  EXPECT_EQ(screen.colours, attributeOf(2, 0));
  EXPECT_EQ(testing::attributesOf(screen, 3, 20, 13), std::string(13, attributeOf(2, 0)));
}

TEST(TargetView, OwnerAndCourseTexts) {
  struct Case {
    std::uint16_t owner;
    std::uint16_t course;
    std::string ownerLine;
    std::string courseLine;
  };
  // Only 65535 means an unknown course: 65534 is still written as a number, and 0 is a real
  // course. Owners 0 and 12 lie on either side of the race numbers and both read as unowned.
  const Case cases[] = {
      {2, 65535, "Owner: The Fenward League", "Course:   unknown"},
      {2, 0, "Owner: The Fenward League", "Course:   0\xF8"},
      {0, 359, "Owner: unowned", "Course:   359\xF8"},
      {12, 65534, "Owner: unowned", "Course:   65534\xF8"},
  };
  for (const Case& c : cases) {
    TargetPage page;
    page.target().owner = c.owner;
    page.target().course = c.course;
    page.show();
    EXPECT_EQ(page.line(2), c.ownerLine) << c.owner;
    EXPECT_EQ(page.line(8), c.courseLine) << c.course;
  }
}

// The name in the box is trimmed; the race and hull names are written whole.
TEST(TargetView, NameInTheBoxIsTrimmedAndStoredNamesAreWrittenWhole) {
  using namespace std::string_literals;
  TargetPage page;
  // The s suffix keeps the text after the embedded zero, where a plain literal would end. The
  // second argument fills the rest of the field with zeros instead of blanks.
  page.reference->raceShortNames[1] = chars<20>("Fenward\0League"s, '\0');
  page.reference->hullSpecs[16].name = chars<30>("Mossback\0Ore"s, '\0');
  page.target().name = chars<20>("Grey\0Heron"s);
  page.show();
  const TextScreen& screen = page.screen;
  // The box stops at the first zero and is blank after "Grey".
  EXPECT_EQ(screenText(screen, 35, 7, 20), "Grey" + std::string(16, ' '));
  // Written whole means zeros too: 7 characters of label, 14 of stored text and 6 of fill make 27.
  EXPECT_EQ(screenText(screen, 3, 14, 27), "Owner: Fenward\0League"s + std::string(6, '\0'));
  EXPECT_EQ(screenText(screen, 3, 15, 37), "Hull:  Mossback\0Ore"s + std::string(18, '\0'));
}

TEST(TargetView, StarChartFillsInTheLocationUnlessAKeyIsWaiting) {
  TargetPage page;
  page.settings.useXyplan = true;
  page.show();
  EXPECT_EQ(page.line(7), "Location: (1500,1600), 10 LY from Tolland");
  EXPECT_EQ(page.line(8), "Course:   90\xF8");
  EXPECT_EQ(page.keys.looks, 1);

  TargetPage busy;
  busy.settings.useXyplan = true;
  // A key that is already waiting stops the search, so the placeholder stays in the location line
  // while the lines below it are still drawn.
  busy.keys.press({'q'});
  busy.show();
  EXPECT_EQ(busy.line(7), "Location: ...wait...");
  EXPECT_EQ(busy.line(9), "Speed:    Warp 6");
  // The key must remain in the queue for whoever reads the keyboard next.
  EXPECT_EQ(busy.keys.taken, 0);
  EXPECT_EQ(busy.keys.keys.size(), 1u);
}

TEST(TargetView, RecordNumberIsClampedToTheLastTarget) {
  TargetPage page;
  page.result->targetCount = 3;
  page.target(3) = TargetRecord{5, 2, 1, 10, 10, 17, 0, chars<20>("Third Sail")};
  // Record 2 was left unset, so the name and ID below can only come from the third record.
  EXPECT_EQ(page.show(32767), 3);
  EXPECT_EQ(shownText(page.screen, 35, 7, 20), "Third Sail");
  EXPECT_EQ(page.line(1), "ID     5");
}

TEST(TargetView, KeysOutsideTheirTablesShowTheMarker) {
  struct Case {
    std::uint16_t id;
    std::uint16_t hull;
    std::string hullLine;
    std::string massLine;
  };
  // Ship 500 is the last with a mass entry, index 499, so 0 and 501 fall just outside. The marker
  // replaces the unit as well: "?501", not "?501 kt".
  const Case cases[] = {
      {0, 0, "Hull:  ?0", "Mass:  ?0"},
      {501, 106, "Hull:  ?106", "Mass:  ?501"},
      {500, 17, "Hull:  " + hullName, "Mass:  31 kt"},
  };
  for (const Case& c : cases) {
    TargetPage page;
    page.result->shipPositions[499].mass = 31;
    page.target().id = c.id;
    page.target().hullType = c.hull;
    page.show();
    EXPECT_EQ(page.line(3), c.hullLine) << c.id;
    EXPECT_EQ(page.line(5), c.massLine) << c.id;
  }
}

TEST(TargetView, PositionsAbove32767AreSearchedWhole) {
  TargetPage page;
  page.settings.useXyplan = true;
  page.target().x = 40000;
  page.target().y = 65535;
  // Planet 8 is three light years off and reads "near", where the ten of the earlier test were
  // written as a distance. Coordinates cut to signed 16 bits would turn 40000 into -25536 on the
  // page.
  page.reference->starChart[7] = {40003, 65535};
  page.reference->planetNames[7] = chars<20>("Outer Beacon");
  page.show();
  EXPECT_EQ(page.line(7), "Location: (40000,65535), near Outer Beacon");
}

}  // namespace
}  // namespace quellmar
