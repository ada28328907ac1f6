// Messages as the lines a player reads, and the score table with its ranks and
// the player's point totals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "export_testing.hpp"
#include "rules/planet_formulas.hpp"
#include "rules/ship_points.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::testing {
namespace {

using nlohmann::json;

TEST(ExportedMessages, AreTheirDecodedLines) {
  struct Case {
    std::vector<std::uint8_t> stored;
    json lines;
  };
  const Case cases[] = {
      {builder::encodeMessageText("A\nB\n"), json{"A", "B"}},
      {builder::encodeMessageText("A\n\nB"), json{"A", "", "B"}},
      {builder::encodeMessageText("No line end"), json{"No line end"}},
      {{}, json::array()},
      {{26}, json{""}},
      // Stored 0 to 12 stand for 243 to 255; a quote and a backslash stay text.
      {{0, 12, 26, '"' + 13, '\\' + 13}, json{"\u2264 ", "\"\\"}},
  };
  ViewFixture turn;
  for (const Case& c : cases) {
    builder::setMessageText(turn.result->messageEntries[turn.result->messageCount++], c.stored);
  }
  const json messages = json::parse(exportOf(turn, ExportFormat::json))["messages"];
  ASSERT_EQ(messages.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(messages[i]["lines"], cases[i].lines) << i;
    EXPECT_EQ(messages[i]["length"], cases[i].stored.size()) << i;
  }
}

// Score 120 x bases + 10 x planets + 10 x warships + freighters; ranked by score,
// equal scores by race number.
TEST(ExportedScores, RankAsTheTableSortedByScoreDoes) {
  ViewFixture turn;
  TurnInfo& info = turn.result->turnInfo;
  info.player = 5;
  info.scores[1] = ScoreEntry{11, 0, 0, 0};     // race 2: 110
  info.scores[4] = ScoreEntry{0, 0, 0, 1};      // race 5: 120
  info.scores[6] = ScoreEntry{0, 11, 0, 0};     // race 7: 110, after race 2
  info.scores[8] = ScoreEntry{250, 0, 0, 250};  // race 9: 32500
  info.scores[10] = ScoreEntry{0, 0, 3, 0};     // race 11: 3
  const json races = json::parse(exportOf(turn, ExportFormat::json))["scores"]["races"];
  const int expectedScore[11] = {0, 110, 0, 0, 120, 0, 110, 0, 32500, 0, 3};
  const int expectedRank[11] = {6, 3, 7, 8, 2, 9, 4, 10, 1, 11, 5};
  for (std::size_t race = 1; race <= 11; ++race) {
    EXPECT_EQ(races[race - 1]["score"], expectedScore[race - 1]) << race;
    EXPECT_EQ(races[race - 1]["rank"], expectedRank[race - 1]) << race;
    EXPECT_EQ(races[race - 1]["isPlayer"], race == 5) << race;
  }

  const auto rows = readCsv(exportOf(turn, ExportFormat::scoresCsv));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 12u);
  EXPECT_EQ(csvCell(*rows, 9, "score"), "32500");
  EXPECT_EQ(csvCell(*rows, 9, "rank"), "1");
}

TEST(ExportedScores, PointTotalsOfThePlayersPlanetsAndShips) {
  ViewFixture turn;
  ResultData& r = *turn.result;
  ReferenceData& ref = *turn.reference;
  ref.hullSpecs[0] = HullSpec{builder::chars<30>("Tern"), {10, 5, 5}, 2, 50};
  ref.engineSpecs[0] = EngineSpec{builder::chars<20>("Plod"), 10, {3, 3, 3}};
  ref.beamSpecs[0] = BeamSpec{builder::chars<20>("Glim"), 1, {1, 0, 0}};
  ref.torpSpecs[0] = TorpSpec{builder::chars<20>("Sting"), 5, 7, {1, 1, 1}};
  for (std::uint16_t n = 0; n < 3; ++n) {
    ShipRecord& ship = r.shipRecords[r.shipCount++];
    ship.hullType = ship.engineType = ship.beamType = ship.torpedoType = 1;
    ship.beamCount = n == 0 ? 2 : 0;      // the first is a warship
    ship.launcherCount = n == 1 ? 3 : 0;  // tubes alone make no warship
    ship.fighterBays = n == 2 ? 4 : 0;
    ship.ammunition = 10;
  }
  r.planetRecords[0].mines = 10;
  r.planetRecords[0].factories = 20;
  r.planetRecords[0].defense = 30;
  r.planetRecords[1].mines = 1;
  r.planetCount = 2;

  const json totals = json::parse(exportOf(turn, ExportFormat::json))["scores"]["ptScores"];
  EXPECT_EQ(totals["planets"], 465);
  EXPECT_EQ(totals["warships"], 192);  // hull 110, engines 74, beams 8
  EXPECT_EQ(totals["freighters"],
            shipUsedPoints(ref, r.shipRecords[1]) + shipUsedPoints(ref, r.shipRecords[2]));
  // Tubes 3 x (3 x 3 + 7), torpedoes 10 x (5 + 9); fighters 20 x 10.
  EXPECT_EQ(totals["freighters"], (184 + 48 + 140) + (184 + 200));
}

}  // namespace
}  // namespace quellmar::testing
