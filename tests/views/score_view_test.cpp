// The Scores pages as the player sees them: the table by race and by score with
// the player's row on blue, and the point totals of the player's own records.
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
constexpr char greenOnBlue = attributeOf(2, 1);

// Cuts as well as fills: resize drops whatever lies beyond the width. Expected texts must
// therefore fit the width they are given, or their tail goes unchecked.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Index r holds race r + 1, so index 3 is race 4, Halvek Compact. The names differ from each
// other, which lets rowOfRace find a race by its text alone.
const char* const raceNames[11] = {
    "Ossic Union",   "Orrin Tribunal", "Drusse Corsairs", "Halvek Compact",
    "Velmi Choir",   "Kathran League", "Quorran Reach",   "The Empty Seat",
    "Lark Assembly", "Vey Remnant",    "Dorin Hegemony",
};

// Columns 3 to 77 of a race row. The race name is all 20 characters of its field,
// fill included, so right-aligning it in 20 columns moves nothing.
std::string raceRow(const std::string& name, const std::string& numbers) {
  // The numbers must be 53 characters long, separators included, for the row to reach its 75: one
  // blank, 20 for the name, 53, and one blank.
  return " " + padded(name, 20) + numbers + " ";
}

// Columns 3 to 76 of the header row: " Race" in 21 columns, then the other titles.
const std::string header =
    padded(" Race", 21) + " \xB3 Planets \xB3  Bases \xB3 Warships \xB3 Freighters \xB3   Score";

// A test fills info.scores or the records, sets page, and calls draw; then it reads characters and
// attributes back from the screen. The references point into the fixture declared above them, so
// that member has to stay first. Race r stands on screen row 13 + r on page one, below the header
// on row 13.
struct ScoreViewTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  TextScreen& screen = fixture.screen;
  TurnInfo& info = fixture.result->turnInfo;
  std::uint16_t page = 1;

  void SetUp() override {
    for (std::size_t r = 0; r < 11; ++r) {
      fixture.reference->raceShortNames[r] = chars<20>(raceNames[r]);
    }
    // Race 4 is the default player, so page one has its blue row on screen row 17.
    info.player = 4;
  }
  // Follows the browse loop's order: frame, page number brought into range, then the view over the
  // frame. The clamped number is written back to page, so a test can read it after the call and
  // has to set page again before it draws another one.
  void draw() {
    drawSummaryFrame(fixture.context());
    page = fixture.clampedByTheLoop(section::scores, page);
    showScoreView(fixture.context(), page);
  }
  // The row on which race r's name stands, 0 when none.
  int rowOfRace(int race) const {
    // Looks at the 11 rows below the header and compares the full name field, columns 4 to 23. The
    // result 0 can't be mistaken for a position, since the list starts on row 14.
    for (int row = 14; row <= 24; ++row) {
      if (screenText(screen, 4, row, 20) == padded(raceNames[race - 1], 20)) return row;
    }
    return 0;
  }
};

TEST_F(ScoreViewTest, PageOneListsTheRacesInOrderWithThePlayerOnBlue) {
  // The entry's order is planets, warships, freighters, bases, while the table shows bases second.
  // The score follows as 31 * 10 + 12 * 10 + 20 * 1 + 3 * 120 = 810. The same weights give race 4
  // its 80 + 80 + 4 + 360 = 524.
  info.scores[0] = ScoreEntry{31, 12, 20, 3};
  info.scores[3] = ScoreEntry{8, 8, 4, 3};
  // The largest entry a word can hold: 65535 * (10 + 10 + 1 + 120) = 9240435. Its seven digits
  // fill the score field, and the sum needs more than 16 bits.
  info.scores[10] = ScoreEntry{65535, 65535, 65535, 65535};  // 9240435: shown whole
  draw();

  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("sorted by race id", 20));
  // Reads on to column 80, so the four columns after the 74 of the header must be blank too.
  EXPECT_EQ(screenText(screen, 3, 13, 78), padded(header, 78));
  EXPECT_EQ(screenText(screen, 3, 14, 75),
            raceRow("Ossic Union",
                    " \xB3      31 \xB3      3 \xB3       12 \xB3         20 \xB3     810"));
  EXPECT_EQ(screenText(screen, 3, 17, 75),
            raceRow("Halvek Compact",
                    " \xB3       8 \xB3      3 \xB3        8 \xB3          4 \xB3     524"));
  EXPECT_EQ(screenText(screen, 3, 15, 75),
            raceRow("Orrin Tribunal",
                    " \xB3       0 \xB3      0 \xB3        0 \xB3          0 \xB3       0"));
  EXPECT_EQ(screenText(screen, 3, 24, 75),
            raceRow("Dorin Hegemony",
                    " \xB3   65535 \xB3  65535 \xB3    65535 \xB3      65535 \xB3 9240435"));
  // The blue bar covers columns 3 to 77 only; columns 78 to 80 stay green on black even on the
  // player's row. Row 13 is included to show that the header is not coloured.
  for (int row = 13; row <= 24; ++row) {
    const char background = row == 17 ? greenOnBlue : green;
    EXPECT_EQ(attributesOf(screen, 3, row, 75), std::string(75, background)) << "row " << row;
    EXPECT_EQ(attributesOf(screen, 78, row, 3), std::string(3, green)) << "row " << row;
  }
  // The blue of one row must not remain as the current colour, nor a narrower window, because
  // whatever is drawn next starts from this state.
  EXPECT_EQ(screen.colours, green);
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
}

TEST_F(ScoreViewTest, PageTwoRanksByScoreWithTiesToTheLowerRace) {
  info.scores[1] = ScoreEntry{11, 0, 0, 0};     // race 2: 110
  info.scores[2] = ScoreEntry{0, 0, 0, 1};      // race 3: 120
  // 300 bases at 120 points each. Read as a signed word, 36000 would be -29536 and race 5 would
  // sink to the end of the list.
  info.scores[4] = ScoreEntry{0, 0, 0, 300};    // race 5: 36000, beyond a signed word
  info.scores[6] = ScoreEntry{0, 0, 0, 1};      // race 7: 120, after race 3
  info.scores[8] = ScoreEntry{250, 0, 0, 250};  // race 9: 32500
  // Race 7 ranks fourth and stands on row 14 + 3 = 17. By its race number it would be on row 20,
  // so a bar placed by number instead of by rank fails here.
  info.player = 7;
  page = 2;
  draw();

  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("sorted by score", 20));
  EXPECT_EQ(screenText(screen, 3, 13, 74), header.substr(0, 74));
  // After the five races with points come the six with zero, in race order, which is the tie rule
  // once more.
  const int order[11] = {5, 9, 3, 7, 2, 1, 4, 6, 8, 10, 11};
  for (int k = 0; k < 11; ++k) EXPECT_EQ(rowOfRace(order[k]), 14 + k) << "race " << order[k];
  // Columns 70 to 77 are the seven digits of the score field and the closing blank of the row.
  EXPECT_EQ(screenText(screen, 70, 14, 8), "  36000 ");
  EXPECT_EQ(screenText(screen, 70, 15, 8), "  32500 ");
  for (int row = 14; row <= 24; ++row) {
    EXPECT_EQ(attributesOf(screen, 3, row, 75), std::string(75, row == 17 ? greenOnBlue : green))
        << "row " << row;
  }
}

TEST_F(ScoreViewTest, NoRowIsBlueForAPlayerOutsideTheRaces) {
  // The values just below and just above the valid race numbers 1 to 11. Both sort orders are
  // drawn for each.
  for (std::uint16_t player : std::to_array<std::uint16_t>({0, 12})) {
    info.player = player;
    for (std::uint16_t p : std::to_array<std::uint16_t>({1, 2})) {
      page = p;
      draw();
      for (int row = 13; row <= 24; ++row) {
        EXPECT_EQ(attributesOf(screen, 3, row, 78), std::string(78, green))
            << "player " << player << ", page " << p << ", row " << row;
      }
    }
  }
}

TEST_F(ScoreViewTest, PageThreeShowsThePlayersPointTotals) {
  ResultData& result = *fixture.result;
  ReferenceData& ref = *fixture.reference;
  ref.hullSpecs[0].mcCost = 100;
  ref.beamSpecs[0].mcCost = 10;
  ShipRecord& warship = result.shipRecords[result.shipCount++];
  // Hull and beam numbers count from 1, so type 1 takes its cost from index 0 of the spec tables.
  warship.hullType = 1;
  warship.beamType = 1;
  warship.beamCount = 2;
  // The warship comes to 100 for the hull and 2 * 10 for the beams, 120 in all. The launcher adds
  // nothing to this total, and the carrier below gives 100 as a freighter.
  warship.launcherCount = 1;  // beams make it a warship, tubes or not
  ShipRecord& carrier = result.shipRecords[result.shipCount++];
  carrier.hullType = 1;
  carrier.fighterBays = 2;  // bays alone: a freighter
  PlanetRecord& planet = result.planetRecords[result.planetCount++];
  planet.mines = 3;
  planet.defense = 2;
  page = 3;
  draw();

  EXPECT_EQ(screenText(screen, 35, 7, 20), padded("ptScores", 20));
  const std::string rows[] = {
      "Race:      Halvek Compact      ",   "", "Planets:       37", "Freightes:    100",
      "Warships:     120 (wihtout mines)",
  };
  // Compares up to column 80, so nothing may follow the totals; the empty second entry demands a
  // blank row 14.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(screenText(screen, 3, 13 + k, 78), padded(rows[k], 78)) << "row " << 13 + k;
  }
  for (int row = 18; row <= 24; ++row) EXPECT_EQ(screenRow(screen, row), std::string(80, ' '));
  EXPECT_EQ(attributesOf(screen, 3, 13, 78), std::string(78, green));
  EXPECT_EQ(screen.colours, green);
}

TEST_F(ScoreViewTest, PagesAboveThreeShowPageThreeAndEmptyTablesGiveZero) {
  info.player = 0;
  // One past the last page and the largest positive signed word. Both must come down to 3 in draw,
  // before the view sees the number.
  for (std::uint16_t asked : std::to_array<std::uint16_t>({4, 32767})) {
    page = asked;
    draw();
    EXPECT_EQ(page, 3);
    // Player 0 has no entry in the race names, and the page shows this word in place of one.
    EXPECT_EQ(screenText(screen, 3, 13, 18), "Race:      unowned");
    EXPECT_EQ(screenText(screen, 3, 15, 18), "Planets:        0 ");
    EXPECT_EQ(screenText(screen, 3, 16, 18), "Freightes:      0 ");
    EXPECT_EQ(screenText(screen, 3, 17, 18), "Warships:       0 ");
  }
}

}  // namespace
}  // namespace quellmar
