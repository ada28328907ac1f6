// The VCRs page as the player sees it: both blocks side by side, what decides a
// side's lines, and long lines that must not move the rows of a block.
#include <gtest/gtest.h>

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

// Works both ways: resize fills a short text with blanks and cuts one that is longer than width.
// An expected line must therefore fit its field, or its tail drops out of the comparison
// unnoticed.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A starship of race 4 with beams and torpedo tubes, against a planet of race 3.
CombatRecord exampleRecord() {
  CombatRecord record;
  record.randomSeed = 4711;
  // Both this and the two arrays below are indexed by side, so side 1 is the starship with 251 kt
  // and 5% shields, and side 2 the planet with 96 kt and 100%.
  record.isPlanet = {0, 1};
  record.combatMass = {251, 96};
  record.shieldPower = {5, 100};
  CombatSide& one = record.sides[0];
  one.name = chars<20>("Wayward Ember");
  one.owner = 4;
  one.crew = 180;
  one.damage = 12;
  one.beamType = 3;
  one.beamCount = 4;
  one.torpedoType = 2;
  one.launcherCount = 2;
  one.ammunition = 20;
  CombatSide& two = record.sides[1];
  // Built with a NUL as second argument, unlike side 1's name, yet row 13 must show nothing but
  // blanks after it.
  two.name = chars<20>("Salkovar", '\0');
  two.owner = 3;
  two.crew = 999;  // a planet shows no crew
  two.damage = 0;
  two.beamType = 77;  // never read: no beams
  // Bays and no launchers, so this side gets the fighter lines and its ammunition of 30 is listed
  // as fighters, where side 1's 20 are torpedoes.
  two.fighterBays = 5;
  two.ammunition = 30;
  return record;
}

// Keeps one screen and one result for a test, so a second draw() meets whatever the first left
// behind. The fixture member has to stay first, because the two references after it are bound to
// its parts while the struct is being constructed.
struct CombatViewTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  TextScreen& screen = fixture.screen;
  ResultData& result = *fixture.result;
  std::uint16_t number = 1;

  // These tables count from 0 while a record's owners and part types count from 1: owner 3 reads
  // raceAdjectives[2], "Orrin", and beam type 10 reads beamSpecs[9]. Only the entries the tests
  // refer to are filled.
  void SetUp() override {
    ReferenceData& ref = *fixture.reference;
    ref.raceAdjectives[2] = chars<12>("Orrin");
    ref.raceAdjectives[3] = chars<12>("Halvek");
    ref.beamSpecs[2].name = chars<20>("Ion Lash");
    ref.beamSpecs[9].name = chars<20>("Graviton Split Array");  // 20 characters
    ref.torpSpecs[1].name = chars<20>("Spark Dart");
    ref.torpSpecs[9].name = chars<20>("Quorran Long Needles");
  }
  // Writes to the slot at the old count and then raises the count, so the first record added is
  // battle 1. The array's size is not checked here.
  void add(const CombatRecord& record) { result.combatRecords[result.combatCount++] = record; }
  // Draws the frame first, since the view fills in only its own part of the screen. The clamped
  // number is stored back in the member, which lets a test check afterwards which battle was
  // really shown.
  void draw() {
    drawSummaryFrame(fixture.context());
    number = fixture.clampedByTheLoop(section::combats, number);
    showCombatView(fixture.context(), number);
  }
  // Columns 3 to 39, the last one before side 2's block begins at column 40.
  std::string left(int row) const { return screenText(screen, 3, row, 37); }
  // Columns 40 to 80. This reaches two columns past the window's right edge at 78, so a line that
  // is not cut there makes the comparison fail.
  std::string right(int row) const { return screenText(screen, 40, row, 41); }
};

TEST_F(CombatViewTest, BothBlocksSideBySideAndTheSeed) {
  // Two other records go in front, so the page has to pick the third entry by number and cannot
  // pass by showing the first.
  add(CombatRecord{});
  add(CombatRecord{});
  result.combatRecords[0].sides[1].owner = 1;
  add(exampleRecord());
  number = 3;
  draw();

  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("Battle #3", 20));
  // Two blanks and the name fill columns 1 to 35, "vs. " takes 36 to 39, and side 2's name starts
  // at 40, in line with its block.
  EXPECT_EQ(screenText(screen, 1, 13, 80),
            padded("  Wayward Ember", 35) + "vs. " + padded("Salkovar", 41));
  const std::string leftBlock[] = {
      "(Halvek starship)",
      "Crew:          180",
      "Combat Mass:   251 kt",
      "Shield Power:    5% (before combat)",
      "Damage:         12% (before combat)",
      "Beam Weapons:  4 Ion Lash            ",
      "Torpedo Tubes: 2 Spark Dart          ",
      "Torpedos:      20",
  };
  const std::string rightBlock[] = {
      "(Orrin planet)",
      "",
      "Combat Mass:   96 kt",
      "Shield Power:  100% (before combat)",
      "Damage:          0% (before combat)",
      "Beam Weapons:  none",
      "Fighter Bays:  5",
      "Fighter:       30",
  };
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(left(14 + k), padded(leftBlock[k], 37)) << "row " << 14 + k;
    EXPECT_EQ(right(14 + k), padded(rightBlock[k], 41)) << "row " << 14 + k;
  }
  EXPECT_EQ(screenRow(screen, 22), std::string(80, ' '));
  EXPECT_EQ(screenRow(screen, 23), std::string(80, ' '));
  EXPECT_EQ(screenRow(screen, 24), padded("  Random Seed: 4711", 80));
  // All 78 columns from 3 to 80 are compared, blanks included, so the colour must also be right
  // where no text stands.
  for (int row = 13; row <= 24; ++row) {
    EXPECT_EQ(attributesOf(screen, 3, row, 78), std::string(78, green)) << "row " << row;
  }
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 78, 24}));
  EXPECT_EQ(screen.colours, green);
}

TEST_F(CombatViewTest, StaleRecordShowsOnlyTheNotice) {
  CombatRecord stale = exampleRecord();
  // Side 2's owner alone makes the record stale; its names, crew and weapons are still filled in
  // and must not appear.
  stale.sides[1].owner = 0;  // whatever else the record holds
  add(stale);
  draw();
  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("stale battle", 20));
  EXPECT_EQ(screenRow(screen, 13), padded("  PHOST Battle Information (?)", 80));
  for (int row = 14; row <= 24; ++row) {
    EXPECT_EQ(screenRow(screen, row), std::string(80, ' ')) << "row " << row;
  }
  // The right edge is 80 here, against 78 after a battle has been shown.
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
}

TEST_F(CombatViewTest, WhatASideShowsByKindOwnerAndArmament) {
  struct Case {
    const char* what;
    bool planet;
    CombatSide side;
    std::string lines[8];  // one side's block; "" where a row stays empty
  };
  CombatSide carrierWithTubes;
  carrierWithTubes.owner = 12;
  carrierWithTubes.fighterBays = 3;
  carrierWithTubes.launcherCount = 4;
  carrierWithTubes.torpedoType = 99;  // never read: bays take precedence
  // The largest 16-bit value, here and for the crew, must appear as 65535 and not as a negative
  // number.
  carrierWithTubes.ammunition = 65535;
  carrierWithTubes.crew = 65535;
  // Percentages stand right-aligned in three places, as in "  0%" and " 12%". Four digits are not
  // cut but push the rest of the line one column to the right.
  carrierWithTubes.damage = 1000;
  CombatSide unarmed;
  unarmed.owner = 12;
  unarmed.beamType = 0;  // never read: no beams
  // With neither bays nor tubes the ammunition has no line of its own, so the last row of the
  // block stays empty despite this 7.
  unarmed.ammunition = 7;
  CombatSide unknownParts;
  unknownParts.owner = 0;
  unknownParts.beamCount = 2;
  unknownParts.beamType = 11;
  unknownParts.launcherCount = 1;
  unknownParts.torpedoType = 0;
  unknownParts.ammunition = 9;
  const Case cases[] = {
      {"carrier with tubes, owner above 11",
       false,
       carrierWithTubes,
       {"(unkown starship)", "Crew:          65535", "Combat Mass:   0 kt",
        "Shield Power:    0% (before combat)", "Damage:        1000% (before combat)",
        "Beam Weapons:  none", "Fighter Bays:  3", "Fighter:       65535"}},
      {"neither bays nor tubes, a planet above 11",
       true,
       unarmed,
       {"(unkown planet)", "", "Combat Mass:   0 kt", "Shield Power:    0% (before combat)",
        "Damage:          0% (before combat)", "Beam Weapons:  none", "Torpedo Tubes: none", ""}},
      {"owner 0 and types outside 1 to 10 show markers",
       false,
       unknownParts,
       {"(?0 starship)", "Crew:          0", "Combat Mass:   0 kt",
        "Shield Power:    0% (before combat)", "Damage:          0% (before combat)",
        "Beam Weapons:  2 ?11" + std::string(17, ' '), "Torpedo Tubes: 1 ?0" + std::string(18, ' '),
        "Torpedos:      9"}},
  };
  for (const Case& c : cases) {
    // The side on the left, then the same side on the right.
    for (std::size_t s = 0; s < 2; ++s) {
      CombatRecord record;
      // Side 2 needs an owner other than 0, or the record would count as stale while side 1 is
      // under test. The next line overwrites it when the case itself goes on side 2.
      record.sides[1].owner = 1;
      record.sides[s] = c.side;
      record.isPlanet[s] = c.planet ? 1 : 0;
      if (s == 1 && c.side.owner == 0) continue;  // that would be a stale record
      // Starting again from an empty list puts each record in the first slot, where number, still
      // 1, finds it.
      result.combatCount = 0;
      add(record);
      draw();
      for (int k = 0; k < 8; ++k) {
        const std::string shown = s == 0 ? left(14 + k) : right(14 + k);
        EXPECT_EQ(shown, padded(c.lines[k], s == 0 ? 37 : 41))
            << c.what << ", side " << s + 1 << ", row " << 14 + k;
      }
    }
  }
}

TEST_F(CombatViewTest, LongLinesAreCutAndTheBlocksStayInPlace) {
  CombatRecord record;
  record.randomSeed = 65535;
  CombatSide& one = record.sides[0];
  one.owner = 4;
  one.beamCount = 12;
  one.beamType = 10;  // "Beam Weapons:  12 " and 20 characters: columns 3 to 40
  one.launcherCount = 12;
  one.torpedoType = 10;
  // Bell, backspace, line feed and carriage return: glyphs, not obeyed.
  const std::string controlName =
      "Bell\x07"
      "Back\x08"
      "Feed\x0A"
      "End\x0D"
      "x";
  // The control characters bring the text to exactly 20, so the name field is full and the last
  // "x" shows that nothing before it moved the cursor.
  one.name = chars<20>(controlName);
  CombatSide& two = record.sides[1];
  two.owner = 3;
  two.beamCount = 10;  // 38 characters: ends at column 77
  two.beamType = 10;
  // The label takes 15 characters, "65535 " 6 and the name 20. From column 40 that would end at
  // 80, so the last two letters are lost.
  two.launcherCount = 65535;  // 41 characters: cut at column 78
  two.torpedoType = 10;
  two.ammunition = 1;
  add(record);
  draw();

  EXPECT_EQ(screenText(screen, 3, 13, 20), controlName);
  EXPECT_EQ(screenText(screen, 36, 13, 4), "vs. ");
  // Side 2's line covers what side 1's reaches of column 40.
  EXPECT_EQ(screenText(screen, 3, 19, 37), "Beam Weapons:  12 Graviton Split Arra");
  EXPECT_EQ(screenText(screen, 40, 19, 41), padded("Beam Weapons:  10 Graviton Split Array", 41));
  EXPECT_EQ(screenText(screen, 40, 20, 41), padded("Torpedo Tubes: 65535 Quorran Long Needl", 41));
  // The row below the cut line still holds its own text, which it would not if the two extra
  // letters had wrapped or scrolled the window.
  EXPECT_EQ(screenText(screen, 40, 21, 41), padded("Torpedos:      1", 41));
  EXPECT_EQ(screenRow(screen, 22), std::string(80, ' '));
  EXPECT_EQ(screenRow(screen, 23), std::string(80, ' '));
  EXPECT_EQ(screenRow(screen, 24), padded("  Random Seed: 65535", 80));
}

TEST_F(CombatViewTest, NumberAboveTheCountShowsTheLastRecord) {
  add(exampleRecord());
  add(exampleRecord());
  number = 32767;  // End
  draw();
  // The clamp brings the number itself down to the count, so a following step to the left would
  // start from 2 and not from 32767.
  EXPECT_EQ(number, 2);
  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("Battle #2", 20));
}

}  // namespace
}  // namespace quellmar
