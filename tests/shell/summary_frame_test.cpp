// The frame as the player sees it: text and colours of every fixed zone.
#include "shell/summary_frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"

namespace quellmar {
namespace {

using testing::attributesOf;

// These are char values so that std::string(n, titleColours) builds the expected run of n
// attributes to compare with attributesOf. The status bar shares the title's colours.
constexpr char titleColours = attributeOf(15, 2);
constexpr char baseColours = attributeOf(2, 0);
constexpr char helpColours = attributeOf(15, 0);

// Resizing cuts as well as fills: an expected text over 80 characters would lose its end without
// notice.
std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

// `race` counts from 1, so race 4 is entry 3 and 0 is not allowed. The fill with spaces removes
// the rest of a longer earlier name. The copy has no bounds check, so `name` must fit the field.
void setRaceName(ReferenceData& ref, int race, const std::string& name) {
  auto& field = ref.raceShortNames[static_cast<std::size_t>(race - 1)];
  std::fill(field.begin(), field.end(), ' ');
  std::copy(name.begin(), name.end(), field.begin());
}

// The stamp is date and time run together, 18 characters with no space between; the frame puts the
// space in. A shorter stamp would leave the old bytes after it.
void setTimestamp(TurnInfo& info, const std::string& stamp) {
  std::copy(stamp.begin(), stamp.end(), info.timestamp.begin());
}

struct FrameTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  // Bound to the fixture's own screen, so it must be declared after `fixture`.
  TextScreen& screen = fixture.screen;

  void SetUp() override {
    ResultData& result = *fixture.result;
    // The counts have one, two and three digits, and one is zero, so that the menu's right
    // alignment shows.
    result.shipCount = 500;
    result.planetCount = 0;
    result.starbaseCount = 3;
    result.targetCount = 42;
    result.messageCount = 100;
    result.combatCount = 7;
    result.turnInfo.player = 4;
    result.turnInfo.turn = 7;
    setTimestamp(result.turnInfo, "12-24-202613:45:07");
    setRaceName(*fixture.reference, 4, "Ossic Union");
  }
};

TEST_F(FrameTest, TitlePlayerLineAndMenu) {
  drawSummaryFrame(fixture.context());

  EXPECT_EQ(screenRow(screen, 1), padded(std::string(30, ' ') + "- Quellmar 1.0 -"));
  EXPECT_EQ(attributesOf(screen, 1, 1, 80), std::string(80, titleColours));
  EXPECT_EQ(screenRow(screen, 2), padded(""));
  EXPECT_EQ(screenRow(screen, 3),
            padded("  Player: Ossic Union  Turn:  7  Timestamp: 12-24-2026 13:45:07"));
  EXPECT_EQ(screenRow(screen, 4), padded(""));
  for (int row = 2; row <= 4; ++row) {
    EXPECT_EQ(attributesOf(screen, 1, row, 80), std::string(80, baseColours)) << row;
  }

  // A count takes five columns, right-aligned, then a space and the label: 42 gives three spaces
  // and "42". Scores has no count, so its label follows six spaces.
  const char* menu[] = {"  500 Ships",    "    0 Planets", "    3 Starbases", "   42 Targets",
                        "  100 Messages", "    7 VCRs",    "      Scores"};
  for (int s = 1; s <= 7; ++s) {
    // Only 22 columns are compared because the key help starts in column 23 of row 7, beside the
    // menu.
    EXPECT_EQ(screenText(screen, 1, s + 4, 22), padded(menu[s - 1]).substr(0, 22)) << s;
    EXPECT_EQ(attributesOf(screen, 1, s + 4, 22), std::string(22, baseColours)) << s;
  }
}

TEST_F(FrameTest, KeyHelpSeparatorStatusBarAndViewWindow) {
  drawSummaryFrame(fixture.context());

  EXPECT_EQ(screenText(screen, 42, 6, 5), " [\x18] ");
  EXPECT_EQ(attributesOf(screen, 43, 6, 3), std::string(3, helpColours));
  // The 43 characters fill columns 23 to 65; columns 22 and 66, checked below, must keep the base
  // colours.
  EXPECT_EQ(screenText(screen, 23, 7, 43),
            "[Pos1] [\x1b] [" + std::string(20, ' ') + "] [\x1a] [End]");
  EXPECT_EQ(attributesOf(screen, 23, 7, 43), std::string(43, helpColours));
  EXPECT_EQ(cellAt(screen, 22, 7).attribute, baseColours);
  EXPECT_EQ(cellAt(screen, 66, 7).attribute, baseColours);
  EXPECT_EQ(screenText(screen, 42, 8, 5), " [\x19] ");
  EXPECT_EQ(attributesOf(screen, 43, 8, 3), std::string(3, helpColours));

  EXPECT_EQ(screenRow(screen, 12), "\xc3" + std::string(78, '\xc4') + "\xb4");
  EXPECT_EQ(attributesOf(screen, 1, 12, 80), std::string(80, baseColours));
  for (int row = 13; row <= 24; ++row) {
    EXPECT_EQ(screenRow(screen, row), padded("")) << row;
    EXPECT_EQ(attributesOf(screen, 1, row, 80), std::string(80, baseColours)) << row;
  }
  EXPECT_EQ(screenRow(screen, 25), padded(" [Esc] Exit"));
  EXPECT_EQ(attributesOf(screen, 1, 25, 80), std::string(80, titleColours));

  // Besides its cells, the draw leaves a window set: columns 3 to 80 of rows 13 to 24, between
  // separator and status bar.
  EXPECT_EQ(screen.window, (TextWindow{3, 13, 80, 24}));
  EXPECT_EQ(screen.colours, baseColours);
  EXPECT_TRUE(cursorHidden(screen));
  EXPECT_EQ(cursorColumn(screen), 1);
  EXPECT_EQ(cursorRow(screen), 1);
}

TEST_F(FrameTest, TurnFieldAndUnknownPlayer) {
  struct Case {
    std::uint16_t player, turn;
    const char* start;
  };
  // The turn is right-aligned in two columns and widens when it needs more, so 65535 is not cut.
  // Players 0 and 12 have no race name to show.
  const Case cases[] = {
      {4, 1, "  Player: Ossic Union  Turn:  1  Timestamp: "},
      {4, 42, "  Player: Ossic Union  Turn: 42  Timestamp: "},
      {4, 65535, "  Player: Ossic Union  Turn: 65535  Timestamp: "},
      {0, 3, "  Player: unowned  Turn:  3  Timestamp: "},
      {12, 3, "  Player: unowned  Turn:  3  Timestamp: "},
  };
  for (const Case& c : cases) {
    fixture.result->turnInfo.player = c.player;
    fixture.result->turnInfo.turn = c.turn;
    // A blank screen for each case, so no text from the last one can satisfy the check. Assigning
    // in place keeps `screen` referring to it.
    fixture.screen = TextScreen{};
    drawSummaryFrame(fixture.context());
    const std::string start = c.start;
    // 19 is the length of the timestamp as shown, with its space.
    EXPECT_EQ(screenText(screen, 1, 3, static_cast<int>(start.size()) + 19),
              start + "12-24-2026 13:45:07")
        << c.player << " " << c.turn;
  }
}

}  // namespace
}  // namespace quellmar

namespace quellmar {
namespace {

// With an older turn the player line ends with "since turn N"; between kept turns it
// says which is shown of which, in place of the turn and the timestamp's label. A
// race name too long for the row is cut, never the turn numbers, and the menu stays
// on its rows.
TEST_F(FrameTest, PlayerLineSinceTheOlderTurn) {
  // A name gets what the other parts leave of 79 columns. In the second case they take 66, so 13
  // characters remain: "The Long Ossi". In the last they take 76, leaving "The". The turn between
  // kept turns is not padded, unlike the one after "Turn:".
  const struct {
    std::string race;
    std::uint16_t turn, oldTurn;
    std::string line;
    // Cases that leave this out get an empty range and so the ordinary "Turn:" form.
    KeptRange kept{};
  } cases[] = {
      {"Ossic Union", 7, 6,
       "  Player: Ossic Union  Turn:  7  Timestamp: 12-24-2026 13:45:07  since turn 6"},
      {"The Long Ossic Union", 7, 5,
       "  Player: The Long Ossi  Turn:  7  Timestamp: 12-24-2026 13:45:07  since turn 5"},
      {"The Long Ossic Union", 65535, 65534,
       "  Player: The Lo  Turn: 65535  Timestamp: 12-24-2026 13:45:07  since turn 65534"},
      {"Ossic Union",
       38,
       37,
       "  Player: Ossic Union  turn 38 of 37-41  12-24-2026 13:45:07  since turn 37",
       {true, 37, 41}},
      {"Ossic Union",
       37,
       0,
       "  Player: Ossic Union  turn 37 of 37-41  12-24-2026 13:45:07",
       {true, 37, 41}},
      {"The Long Ossic Union",
       7,
       6,
       "  Player: The Long Ossic Unio  turn 7 of 5-9  12-24-2026 13:45:07  since turn 6",
       {true, 5, 9}},
      {"The Long Ossic Union",
       65534,
       65533,
       "  Player: The  turn 65534 of 65533-65535  12-24-2026 13:45:07  since turn 65533",
       {true, 65533, 65535}},
  };
  for (const auto& c : cases) {
    setRaceName(*fixture.reference, 4, c.race);
    fixture.result->turnInfo.turn = c.turn;
    // Copied after the turn is set, so the two results differ in their turn number alone.
    auto old = std::make_unique<ResultData>(*fixture.result);
    old->turnInfo.turn = c.oldTurn;
    const TurnChanges changes = matchTurns(*old, *fixture.result);
    ViewContext view = fixture.context();
    // The view holds only a pointer, so `changes` has to outlive the draw.
    if (c.oldTurn != 0) view.changes = &changes;  // 0: the first kept turn, nothing older
    view.kept = c.kept;
    drawSummaryFrame(view);
    // The screen is not reset between cases, so comparing the whole row also shows that a shorter
    // line leaves nothing of a longer one before it.
    EXPECT_EQ(screenRow(screen, 3), padded(c.line));
    // Checks the table itself, since padded() would hide a line that is too long.
    EXPECT_LT(c.line.size(), 80u);
    EXPECT_EQ(screenText(screen, 1, 5, 11), "  500 Ships");
  }
}

}  // namespace
}  // namespace quellmar
