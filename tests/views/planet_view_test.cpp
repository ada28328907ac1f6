// The Planets page as the player sees it: text and colours at their cells, drawn
// into the frame the browse loop leaves (view window columns 3 to 80, rows 13 to 24).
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
constexpr char red = attributeOf(4, 0);
constexpr char lightGreen = attributeOf(10, 0);
constexpr char lightRed = attributeOf(12, 0);
// Colours of the score line on screen row 25, below the view window: 15 on a background of 2,
// while ordinary column text is 2 on 0.
constexpr char statusColours = attributeOf(15, 2);

// Screen row of a line of the left or right column.
constexpr int rowOf(int windowRow) {
  // Row 1 is the top line of the window: rowOf(1) is screen row 13 and rowOf(12) is 24, the last
  // row above the score line.
  return 12 + windowRow;
}

// Screen columns 3 to 51, read at full width so that a stray character after the expected text
// fails the comparison as well.
std::string left(const TextScreen& screen, int windowRow) {
  return screenText(screen, 3, rowOf(windowRow), 49);
}
// Screen columns 52 to 80. Together with the 49 cells of the left column this makes the 78 columns
// of the view window, with no gap and no overlap.
std::string right(const TextScreen& screen, int windowRow) {
  return screenText(screen, 52, rowOf(windowRow), 29);
}
// Fills up with blanks, but also cuts a text that is too long: the 52 characters expected for the
// colonists line with tax 65531 are compared as 49, ending in "fight".
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The worked example: 123 colonist clans at tax 7 and happiness 95, 4567 clans of
// race 1 natives at tax 5 and happiness 80, 50 degrees.
PlanetRecord examplePlanet() {
  // Id 17 and owner 4 are tied to the names that SetUp stores, and id 17 also to the base lists of
  // the starbase test. Changing either number here means changing it there too.
  PlanetRecord planet;
  planet.owner = 4;
  planet.planetId = 17;
  planet.friendlyCode = chars<3>("k2p");
  planet.temperature = 50;
  // The page shows clans times 100, so 123 becomes 12300, while the maxima of mines, factories and
  // defense are worked out from the 123 itself.
  planet.colonists = 123;
  planet.colonistTax = 7;
  planet.colonistHappiness = 95;
  planet.natives = 4567;
  planet.nativeRace = 1;
  planet.nativeTax = 5;
  planet.nativeHappiness = 80;
  planet.mines = 40;
  planet.factories = 65;
  planet.defense = 12;
  planet.neutronium = 1234;
  planet.neutroniumPlus = 56;
  // The 334 in the score is tritanium, duranium and molybdenum without their Plus amounts: 300 +
  // 25 + 9. Neutronium is not part of it.
  planet.tritanium = 300;
  planet.tritaniumPlus = 7;
  planet.duranium = 25;
  planet.duraniumPlus = 4100;
  planet.molybdenum = 9;
  planet.molybdenumPlus = 0;
  planet.supplies = 123;
  planet.money = 4567;
  return planet;
}

// The leading :: matters in here: inside quellmar a plain testing finds quellmar::testing, the
// support namespace, and not the one of GoogleTest.
struct PlanetViewTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  // These references point into fixture, so fixture has to stay declared above them: members are
  // initialised in the order of their declaration.
  TextScreen& screen = fixture.screen;
  ResultData& result = *fixture.result;
  std::uint16_t record = 1;

  void SetUp() override {
    // Ids and owners count from one, the tables from zero: planet 17 reads entry 16 and owner 4
    // reads entry 3.
    fixture.reference->planetNames[16] = chars<20>("Velmi Reach");
    fixture.reference->raceShortNames[3] = chars<20>("Halvek Compact");
  }
  void addPlanet(const PlanetRecord& planet) {
    // Appends after the last record. Tests that loop over cases set planetCount back to 0 first,
    // so that the new planet takes slot 0, the one that record number 1 shows. Without that,
    // number 1 would remain the planet of the first case.
    result.planetRecords[result.planetCount++] = planet;
  }
  void addBase(std::uint16_t planetId) {
    result.starbaseRecords[result.starbaseCount++].planetId = planetId;
  }
  // As the browse loop calls a view: frame drawn, view window current, 2 on 0.
  void draw() {
    drawSummaryFrame(fixture.context());
    // The number is brought into range before the view gets it and is stored back in record, so a
    // test can read afterwards which planet was drawn.
    record = fixture.clampedByTheLoop(section::planets, record);
    showPlanetView(fixture.context(), record);
  }
};

TEST_F(PlanetViewTest, EveryLineOfBothColumnsAndTheBottomRow) {
  addPlanet(examplePlanet());
  draw();

  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("Velmi Reach", 20));
  EXPECT_EQ(attributesOf(screen, 35, 7, 20), std::string(20, green));
  // The temperature literal is split after \xF8 because a hex escape takes in every hex digit that
  // follows, and the C would count as one.
  const std::string leftColumn[] = {
      "ID:            17",
      "Owner:         Halvek Compact",
      "Friendly Code: k2p",
      "",
      "Temperatur:    50 \xF8"
      "C, warm",
      "Colonists:    12300(+)      Taxes:   7%, happy",
      "Natives:     456700(+) Humanoids     5%, calm",
      "",
      "Mines:      40 (123)",
      "Factories:  65 (105)",  // 100 + sqrt(23) = 104.8
      "Defense:    12 ( 59)",  // 50 + sqrt(73) = 58.5
      "",
  };
  for (int row = 1; row <= 12; ++row) {
    EXPECT_EQ(left(screen, row), padded(leftColumn[row - 1], 49)) << "row " << row;
    // 78 cells span both columns at once. This planet has no base and no count above its maximum,
    // so no other colour may appear.
    EXPECT_EQ(attributesOf(screen, 3, rowOf(row), 78), std::string(78, green)) << "row " << row;
  }
  const std::string rightColumn[] = {
      "Resources:",
      " 1234 +    56 kt Neutronium",
      "  300 +     7 kt Tritanium",
      "   25 +  4100 kt Duranium",
      "    9 +     0 kt Molybdenum",
      "",
      "Supplies:  123 kt",
      "Money:    4567 MC",
      "",
      "",  // no base at this planet
      "",
      "",
  };
  for (int row = 1; row <= 12; ++row) {
    EXPECT_EQ(right(screen, row), padded(rightColumn[row - 1], 29)) << "row " << row;
  }
  // 5 x 40 + 4 x 65 + 11 x 12 = 592 used; + 3 x 334 + 123 + 4567.
  EXPECT_EQ(screenText(screen, 45, 25, 33), padded("ptScore: 6284       used: 592", 33));
  EXPECT_EQ(attributesOf(screen, 45, 25, 33), std::string(33, statusColours));
  // The score line lies outside the view window, so the window and the colours must be back in
  // place once the view returns.
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
  EXPECT_EQ(screen.colours, green);
}

TEST_F(PlanetViewTest, ColonistAndNativeFieldsStandAtTheirWindowColumns) {
  addPlanet(examplePlanet());
  draw();
  // Window column c is screen column c + 2.
  const std::string colonists = screenText(screen, 3, rowOf(6), 60);
  // Index 0 of the string is screen column 3, which is window column 1. The count at index 11 thus
  // fills window columns 12 to 19, right-aligned in eight cells.
  EXPECT_EQ(colonists.substr(11, 8), "   12300");
  EXPECT_EQ(colonists.substr(19, 3), "(+)");
  EXPECT_EQ(colonists.substr(34, 4), "   7");
  // Ten cells can be read here because the right column has an empty line in row 6. In row 7 it
  // holds the supplies, so the natives' word is read only as far as index 48.
  EXPECT_EQ(colonists.substr(41, 10), "happy     ");
  const std::string natives = screenText(screen, 3, rowOf(7), 60);
  EXPECT_EQ(natives.substr(11, 8), "  456700");
  EXPECT_EQ(natives.substr(19, 3), "(+)");
  EXPECT_EQ(natives.substr(23, 11), "Humanoids  ");
  EXPECT_EQ(natives.substr(34, 4), "   5");
  // Its last two blanks lie under the right column, which starts at window column 50.
  EXPECT_EQ(natives.substr(41, 8), "calm    ");
}

// Each trend takes the planet's temperature with its own population's tax and
// happiness: a mix-up of the two populations' fields shows in one of these rows.
TEST_F(PlanetViewTest, EachTrendFromItsOwnPopulationsFields) {
  struct Case {
    std::uint16_t temperature, colonistHappiness, nativeHappiness;
    const char* colonists;
    const char* natives;
  };
  // The colonists' trend turns from (=) to (+) between happiness 69 and 70, and the natives' does
  // the same. The first two rows swap the two values, so a trend that read the other population's
  // happiness would give the opposite result.
  const Case cases[] = {
      {50, 69, 70, "(=)", "(+)"},   // unhappy colonists, content natives
      {50, 70, 69, "(+)", "(=)"},   // and the other way round
      {10, 95, 95, "(=)", "(+)"},   // too cold for colonists, not for natives
      {150, 95, 95, "(=)", "(-)"},  // natives shrink above 100 degrees
      {100, 95, 95, "(=)", "(=)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.temperature << " degrees, happiness "
                                      << c.colonistHappiness << " and " << c.nativeHappiness);
    PlanetRecord planet = examplePlanet();
    planet.temperature = c.temperature;
    planet.colonistHappiness = c.colonistHappiness;
    planet.nativeHappiness = c.nativeHappiness;
    result.planetCount = 0;
    addPlanet(planet);
    draw();
    // Screen column 22 is index 19 of the line, just after the eight cells of the count.
    EXPECT_EQ(screenText(screen, 22, rowOf(6), 3), c.colonists);
    EXPECT_EQ(screenText(screen, 22, rowOf(7), 3), c.natives);
  }
}

// Owner 0 and native race 0 alone decide on "none": the record still holds 300 colonist clans and
// 4567 native clans.
TEST_F(PlanetViewTest, NoOwnerNoNativesAndAnUnknownClimate) {
  PlanetRecord planet = examplePlanet();
  planet.owner = 0;
  planet.nativeRace = 0;
  planet.temperature = 101;
  planet.colonists = 300;  // still the input of the maxima
  addPlanet(planet);
  draw();
  EXPECT_EQ(left(screen, 2), padded("Owner:         unowned", 49));
  EXPECT_EQ(left(screen, 5), padded("Temperatur:   101 \xF8"
                                    "C, unkown",
                                    49));
  EXPECT_EQ(left(screen, 6), padded("Colonists:     none", 49));
  EXPECT_EQ(left(screen, 7), padded("Natives:       none", 49));
  // From 300 clans: mines 200 + sqrt(100) = 210, factories 100 + sqrt(200) = 114.1, shown as 114,
  // and defense 50 + sqrt(250) = 65.8, shown as 66. The results are rounded, not cut off.
  EXPECT_EQ(left(screen, 9), padded("Mines:      40 (210)", 49));
  EXPECT_EQ(left(screen, 10), padded("Factories:  65 (114)", 49));
  EXPECT_EQ(left(screen, 11), padded("Defense:    12 ( 66)", 49));
}

TEST_F(PlanetViewTest, CountsAboveTheirMaximumAreLightRedAndEqualStaysGreen) {
  struct Case {
    std::int32_t colonists;
    std::uint16_t mines, factories, defense;
    char minesColour, factoriesColour, defenseColour;
  };
  // 201 clans allow 200 + sqrt(1) = 201 mines, 100 + sqrt(101) = 110 factories and 50 + sqrt(151)
  // = 62 defense. With 0 clans the maxima are 0, so a single factory is already too many while 0
  // mines are not.
  const Case cases[] = {
      {201, 201, 110, 62, green, green, green},           // each equal to its maximum
      {201, 202, 111, 63, lightRed, lightRed, lightRed},  // each one above
      {0, 0, 1, 0, green, lightRed, green},
      {0, 1500, 0, 0, lightRed, green, green},  // a wider number takes its four cells
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mines << " " << c.factories << " " << c.defense);
    PlanetRecord planet = examplePlanet();
    planet.owner = 0;  // the maxima do not depend on an owner
    planet.colonists = c.colonists;
    planet.mines = c.mines;
    planet.factories = c.factories;
    planet.defense = c.defense;
    result.planetCount = 0;
    addPlanet(planet);
    draw();
    // The count is right-aligned in three cells. 1500 needs a fourth and pushes the bracket with
    // the maximum one column to the right.
    const int width = c.mines > 999 ? 4 : 3;
    EXPECT_EQ(attributesOf(screen, 3, rowOf(9), 11), std::string(11, green));
    EXPECT_EQ(attributesOf(screen, 14, rowOf(9), width),
              std::string(static_cast<std::size_t>(width), c.minesColour));
    EXPECT_EQ(attributesOf(screen, 14 + width, rowOf(9), 6), std::string(6, green));
    // The colour covers the whole field, including the blanks before a short number: a lone
    // factory colours three cells.
    EXPECT_EQ(attributesOf(screen, 14, rowOf(10), 3), std::string(3, c.factoriesColour));
    EXPECT_EQ(attributesOf(screen, 14, rowOf(11), 3), std::string(3, c.defenseColour));
    EXPECT_EQ(attributesOf(screen, 17, rowOf(11), 6), std::string(6, green));
    const std::string mines = std::to_string(c.mines);
    EXPECT_EQ(screenText(screen, 14, rowOf(9), width),
              std::string(static_cast<std::size_t>(width) - mines.size(), ' ') + mines);
    // A light red count must not leave its colour behind for whatever is written next.
    EXPECT_EQ(screen.colours, green);
  }
}

TEST_F(PlanetViewTest, AlertCodesAreRedAndTheLabelStaysGreen) {
  // The code has to match in all three characters and in case: "nuk" stays green, and so does "AT
  // ", which shares just its first two with an alert code.
  const std::pair<std::string, char> cases[] = {
      {"NUK", red}, {"ATT", red}, {"nuk", green}, {"AT ", green}};
  for (const auto& [code, colour] : cases) {
    PlanetRecord planet = examplePlanet();
    planet.friendlyCode = chars<3>(code);
    result.planetCount = 0;
    addPlanet(planet);
    draw();
    EXPECT_EQ(left(screen, 3), padded("Friendly Code: " + code, 49));
    EXPECT_EQ(attributesOf(screen, 3, rowOf(3), 15), std::string(15, green)) << code;
    EXPECT_EQ(attributesOf(screen, 18, rowOf(3), 3), std::string(3, colour)) << code;
    EXPECT_EQ(attributesOf(screen, 21, rowOf(3), 20), std::string(20, green)) << code;
    // A row further down is checked too, to show that the red ends with the code.
    EXPECT_EQ(attributesOf(screen, 3, rowOf(5), 30), std::string(30, green)) << code;
  }
}

TEST_F(PlanetViewTest, OneStarbaseLinePerBaseAtThisPlanet) {
  struct Case {
    std::vector<std::uint16_t> basePlanets;
    int lines;
  };
  // Bases are matched by planet id wherever they stand in the list. For 17, 5, 17 the two lines
  // follow each other in rows 10 and 11, with no gap for the base at planet 5.
  const Case cases[] = {
      {{}, 0},
      {{23, 88}, 0},
      {{23, 17, 88}, 1},
      {{17, 5, 17}, 2},
      // More than fit rows 10 to 12: the column does not scroll its resources away.
      {{17, 17, 17, 17, 17}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.basePlanets.size() << " bases");
    result.planetCount = 0;
    result.starbaseCount = 0;
    addPlanet(examplePlanet());
    for (std::uint16_t id : c.basePlanets) addBase(id);
    draw();
    // Writing beyond row 12 would scroll the column, and this heading in its top row would be the
    // first line lost.
    EXPECT_EQ(right(screen, 1), padded("Resources:", 29));
    for (int row = 10; row <= 12; ++row) {
      const bool shown = row < 10 + c.lines;
      EXPECT_EQ(right(screen, row), padded(shown ? "Starbase !!" : "", 29)) << "row " << row;
      if (shown) {
        EXPECT_EQ(attributesOf(screen, 52, rowOf(row), 11), std::string(11, lightGreen));
      }
    }
    EXPECT_EQ(screen.colours, green);
  }
}

// An amount of seven digits or more fills its line or wraps it: the column keeps
// its resources on screen and gives the bases the rows of its empty lines.
TEST_F(PlanetViewTest, WrappedAmountsKeepTheResourcesAndTheStarbaseLines) {
  struct Case {
    std::int32_t amount;
    bool everyResource;  // else the neutronium alone
    int bases;
    std::vector<std::string> rows;  // 1 to 12
  };
  const std::string sb = "Starbase !!";
  // The column is 29 cells wide. With seven digits the neutronium line is exactly that long, so
  // its line end leaves a blank row behind. The tritanium line, one letter shorter, leaves none.
  const Case cases[] = {
      {1234567,
       false,
       3,
       {"Resources:", "1234567 +    56 kt Neutronium", "", "  300 +     7 kt Tritanium",
        "   25 +  4100 kt Duranium", "    9 +     0 kt Molybdenum", "", "Supplies:  123 kt",
        "Money:    4567 MC", sb, sb, sb}},
      {1234567,
       false,
       1,
       {"Resources:", "1234567 +    56 kt Neutronium", "", "  300 +     7 kt Tritanium",
        "   25 +  4100 kt Duranium", "    9 +     0 kt Molybdenum", "", "Supplies:  123 kt",
        "Money:    4567 MC", "", sb, ""}},
      // Both empty lines give way.
      {1234567,
       true,
       3,
       {"Resources:", "1234567 +    56 kt Neutronium", "", "1234567 +     7 kt Tritanium",
        "1234567 +  4100 kt Duranium", "1234567 +     0 kt Molybdenum", "", "Supplies:  123 kt",
        "Money:    4567 MC", sb, sb, sb}},
      // Every line wrapped: all the rows but one hold resources, the last a base.
      {-2000000000,
       true,
       3,
       {"Resources:", "-2000000000 +    56 kt Neutro", "nium", "-2000000000 +     7 kt Tritan",
        "ium", "-2000000000 +  4100 kt Durani", "um", "-2000000000 +     0 kt Molybd", "enum",
        "Supplies:  123 kt", "Money:    4567 MC", sb}},
  };
  // An empty line is dropped only when the bases need its row. With neutronium wrapped, three
  // bases take over the empty row after the money, but a single base leaves it and stands in row
  // 11. At -2000000000 the heading, eight resource rows, supplies and money use eleven rows, so
  // one of the three bases is shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.amount << (c.everyResource ? " each, " : ", ") << c.bases << " bases");
    PlanetRecord planet = examplePlanet();
    planet.neutronium = c.amount;
    if (c.everyResource) planet.tritanium = planet.duranium = planet.molybdenum = c.amount;
    result.planetCount = 0;
    result.starbaseCount = 0;
    addPlanet(planet);
    for (int b = 0; b < c.bases; ++b) addBase(planet.planetId);
    draw();
    for (int row = 1; row <= 12; ++row) {
      const std::string& wanted = c.rows[static_cast<std::size_t>(row - 1)];
      EXPECT_EQ(right(screen, row), padded(wanted, 29)) << "row " << row;
      // The colour is picked by the expected text, so the blank rows and the wrapped ends of
      // resource lines must be green as well.
      const char colour = wanted == sb ? lightGreen : green;
      EXPECT_EQ(attributesOf(screen, 52, rowOf(row), 11), std::string(11, colour)) << row;
    }
    EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
    EXPECT_EQ(screen.colours, green);
  }
}

TEST_F(PlanetViewTest, RecordNumberComesDownToTheLastPlanet) {
  for (std::uint16_t id = 1; id <= 5; ++id) {
    PlanetRecord planet = examplePlanet();
    planet.planetId = id;
    addPlanet(planet);
  }
  fixture.reference->planetNames[4] = chars<20>("Fifth of Five");
  // Far above the five records; draw stores the number it came down to, which is why record can be
  // compared with 5 below.
  record = 32767;
  draw();
  EXPECT_EQ(record, 5);
  EXPECT_EQ(left(screen, 1), padded("ID:            5", 49));
  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("Fifth of Five", 20));
}

// The values are extreme on purpose: what is checked is that the page still shows a definite text,
// with wide numbers moving the rest of their line to the right instead of being shortened.
TEST_F(PlanetViewTest, RecordsOutsideTheRangesTheGameWrites) {
  PlanetRecord planet = examplePlanet();
  planet.planetId = 501;
  planet.colonists = 30000000;  // times 100 is above 32 bits
  // Times 100 this is 214748364700, beyond even an unsigned 32-bit number, so the product has to
  // be formed in a wider type.
  planet.natives = 2147483647;
  planet.temperature = 40000;  // taken as signed by the trends
  planet.colonistHappiness = 65535;
  planet.nativeHappiness = 40000;
  planet.colonistTax = 65531;
  // Race 12 gives no name and no padding in its place: the tax follows after one blank, not after
  // the eleven cells that "Humanoids" is given.
  planet.nativeRace = 12;
  addPlanet(planet);
  draw();
  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("?501", 20));
  EXPECT_EQ(left(screen, 1), padded("ID:            501", 49));
  EXPECT_EQ(left(screen, 5), padded("Temperatur:   40000 \xF8"
                                    "C, unkown",
                                    49));
  EXPECT_EQ(left(screen, 6), padded("Colonists: 3000000000(=)      Taxes:65531%, fighting", 49));
  EXPECT_EQ(left(screen, 7), padded("Natives:   214748364700(=)    5%, fighting", 49));

  // By the rule of id minus one, id 0 would read the entry before the first name. The header shows
  // a question mark and the number instead, as it does for 501.
  PlanetRecord zero = examplePlanet();
  zero.planetId = 0;
  result.planetCount = 0;
  addPlanet(zero);
  draw();
  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("?0", 20));
}

}  // namespace
}  // namespace quellmar
