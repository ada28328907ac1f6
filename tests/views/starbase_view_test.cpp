// The Starbases page as the player sees it, drawn into the frame the browse loop
// leaves.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/summary_frame.hpp"
#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

using builder::chars;
using testing::attributesOf;

constexpr char green = attributeOf(2, 0);
constexpr char red = attributeOf(4, 0);
constexpr char white = attributeOf(15, 0);

// Text longer than the width is cut, so an expected line has to fit its column to be compared
// whole.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A test adds bases, adjusts them through the returned reference, and calls draw, which shows the
// one that record selects. Record numbers count from 1, as do planet and race numbers, while the
// arrays behind them start at 0. The fixture member must stay first, because the references below
// it are bound to its contents.
struct StarbaseViewTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  TextScreen& screen = fixture.screen;
  ResultData& result = *fixture.result;
  std::uint16_t record = 1;

  void SetUp() override {
    // Index 22 is planet 23 and index 3 is race 4, the planet and owner that addBase writes.
    fixture.reference->planetNames[22] = chars<20>("Kathra Deep");
    fixture.reference->raceShortNames[3] = chars<20>("Halvek Compact");
  }
  // Takes the next free slot and raises the count. It doesn't clear the slot: damage, for one,
  // keeps the value it had, and the tests that don't set it rely on the fixture's 0.
  StarbaseRecord& addBase() {
    StarbaseRecord& base = result.starbaseRecords[result.starbaseCount++];
    base.planetId = 23;
    base.owner = 4;
    base.defense = 150;
    base.fighters = 35;
    base.hullTech = 8;
    base.engineTech = 10;
    base.beamTech = 5;
    base.torpedoTech = 1;
    return base;
  }
  // Bases have to be added first, since the record number is limited by their count. The limited
  // number goes back into record, where a test can check it.
  void draw() {
    drawSummaryFrame(fixture.context());
    record = fixture.clampedByTheLoop(section::starbases, record);
    showStarbaseView(fixture.context(), record);
  }
};

TEST_F(StarbaseViewTest, BothColumnsAndTheStorageHint) {
  addBase();
  draw();
  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("Kathra Deep", 20));
  EXPECT_EQ(attributesOf(screen, 35, 7, 20), std::string(20, green));
  const std::string leftColumn[] = {
      "ID:            23",
      "Owner:         Halvek Compact",
      "",
      "Defense: 150 (200)",
      "Fighter:  35 ( 60)",
      "",
      "Damage: 0 %",
      "",
      "",
      "",
      "",
      "",
  };
  // The tech numbers are right-aligned in two columns, so 8 and 10 end in the same place.
  const std::string rightColumn[] = {
      "Tech Level:",
      "  Hulls:         8",
      "  Engines:      10",
      "  Beam Weapons:  5",
      "  Torpedos:      1",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
  };
  // Window row 1 is screen row 13. The left part covers columns 3 to 39 and the right part 40 to
  // 78, so together they check the window's full width, blanks included.
  for (int row = 1; row <= 12; ++row) {
    EXPECT_EQ(screenText(screen, 3, 12 + row, 37), padded(leftColumn[row - 1], 37)) << row;
    const std::string rightText = padded(rightColumn[row - 1], 39);
    if (row != 11) {  // screen row 23 holds the hint
      EXPECT_EQ(screenText(screen, 40, 12 + row, 39), rightText) << row;
    }
  }
  // The 26 blanks put [S] on columns 66 to 68 and (Storage) on 70 to 78, against the right edge of
  // the window. The key is white and the word green, hence the two attribute checks.
  EXPECT_EQ(screenText(screen, 40, 23, 39), padded("", 26) + "[S] (Storage)");
  EXPECT_EQ(attributesOf(screen, 66, 23, 3), std::string(3, white));
  EXPECT_EQ(attributesOf(screen, 70, 23, 9), std::string(9, green));
  // Damage 0: label, digit and percent sign all green.
  EXPECT_EQ(attributesOf(screen, 3, 19, 11), std::string(11, green));
  // The bottom row stays as the loop left it.
  EXPECT_EQ(screenText(screen, 45, 25, 33), std::string(33, ' '));
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 78, 24}));
  EXPECT_EQ(screen.colours, green);
}

TEST_F(StarbaseViewTest, DamageAndItsPercentSignInRed) {
  addBase().damage = 35;
  draw();
  EXPECT_EQ(screenText(screen, 3, 19, 12), "Damage: 35 %");
  EXPECT_EQ(attributesOf(screen, 3, 19, 8), std::string(8, green));
  // Columns 11 to 14 hold "35 %": digits, blank and percent sign. The label before them stays
  // green, and so does the tech column, which shows that the red ends with the sign.
  EXPECT_EQ(attributesOf(screen, 11, 19, 4), std::string(4, red));
  EXPECT_EQ(attributesOf(screen, 40, 14, 20), std::string(20, green));
  EXPECT_EQ(screen.colours, green);
}

TEST_F(StarbaseViewTest, WordsAbove32767AreShownUnsigned) {
  StarbaseRecord& base = addBase();
  // The fields have a minimum width, not a fixed one: five digits push the rest of the line to the
  // right instead of being cut.
  base.defense = 40000;
  base.fighters = 65535;
  base.damage = 32768;  // a signed reading would give a negative, undamaged-looking base
  base.hullTech = 65535;
  draw();
  EXPECT_EQ(screenText(screen, 3, 16, 20), "Defense: 40000 (200)");
  EXPECT_EQ(screenText(screen, 3, 17, 20), "Fighter: 65535 ( 60)");
  EXPECT_EQ(screenText(screen, 3, 19, 15), "Damage: 32768 %");
  // Seven red columns for "32768 %". As a signed word the value would be -32768, and a test for
  // damage above zero would leave it green.
  EXPECT_EQ(attributesOf(screen, 11, 19, 7), std::string(7, red));
  EXPECT_EQ(screenText(screen, 40, 14, 21), "  Hulls:        65535");
}

TEST_F(StarbaseViewTest, RecordNumberComesDownToTheLastBase) {
  // Planets 101 to 104, one for each base, so the ID line tells which record was drawn. Only
  // planet 104 gets a name, at index 103.
  for (int n = 1; n <= 4; ++n) addBase().planetId = static_cast<std::uint16_t>(100 + n);
  fixture.reference->planetNames[103] = chars<20>("Orrin Gate");
  record = 32767;
  draw();
  EXPECT_EQ(record, 4);
  EXPECT_EQ(screenText(screen, 3, 13, 20), padded("ID:            104", 20));
  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("Orrin Gate", 20));
}

TEST_F(StarbaseViewTest, PlanetNumberOutsideTheNameTableShowsTheMarker) {
  for (std::uint16_t id : std::to_array<std::uint16_t>({0, 501, 65535})) {
    // Puts the new base back into the first slot. Without this, record 1 would go on showing the
    // base of the first round, with planet 0.
    result.starbaseCount = 0;
    addBase().planetId = id;
    draw();
    // The title falls back to a question mark and the number, while the ID line below it keeps the
    // plain number.
    EXPECT_EQ(screenText(screen, 35, 7, 20), padded("?" + std::to_string(id), 20));
    EXPECT_EQ(screenText(screen, 3, 13, 37), padded("ID:            " + std::to_string(id), 37));
  }
}

}  // namespace
}  // namespace quellmar
