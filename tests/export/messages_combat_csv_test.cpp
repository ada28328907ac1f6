// The message and combat sections as CSV, read back with a strict RFC 4180 reader,
// and each planet's place on the star chart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "export_testing.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::testing {
namespace {

using nlohmann::json;

// A message is one row: a text of several lines is one field, its lines joined by
// line feeds (the row still ends in CRLF); quotes and commas survive the quoting.
TEST(MessagesCsv, OneRowPerMessageWithItsLinesInOneField) {
  ViewFixture turn;
  const char* const texts[] = {"Line one, with a comma\n\"Quoted\" line\n", "", "Alone"};
  for (const char* text : texts) {
    MessageEntry& entry = turn.result->messageEntries[turn.result->messageCount++];
    builder::setMessageText(entry, builder::encodeMessageText(text));
    entry.position = 100 * turn.result->messageCount;
  }
  const auto rows = readCsv(exportOf(turn, ExportFormat::messagesCsv));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 4u);
  EXPECT_EQ(rows->front(), (std::vector<std::string>{"number", "position", "length", "lines"}));
  EXPECT_EQ((*rows)[1], (std::vector<std::string>{"1", "100", "37",
                                                  "Line one, with a comma\n\"Quoted\" line"}));
  EXPECT_EQ((*rows)[2], (std::vector<std::string>{"2", "200", "0", ""}));
  EXPECT_EQ((*rows)[3], (std::vector<std::string>{"3", "300", "5", "Alone"}));

  ViewFixture empty;
  const auto header = readCsv(exportOf(empty, ExportFormat::messagesCsv));
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->size(), 1u);
}

// The empty lines a message begins with are lines too, as the JSON has them.
TEST(MessagesCsv, LeadingEmptyLinesStay) {
  ViewFixture turn;
  MessageEntry& entry = turn.result->messageEntries[turn.result->messageCount++];
  builder::setMessageText(entry, builder::encodeMessageText("\n\nHello\n"));
  const auto rows = readCsv(exportOf(turn, ExportFormat::messagesCsv));
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(csvCell(*rows, 1, "lines"), "\n\nHello");
  EXPECT_EQ(json::parse(exportOf(turn, ExportFormat::json))["messages"][0]["lines"],
            json({"", "", "Hello"}));
}

CombatSide side(const char* name, std::uint16_t owner) {
  CombatSide s;
  s.name = builder::chars<20>(name);
  s.owner = owner;
  return s;
}

// Both sides' name, owner, kind and weapons; a carrier's ammunition is fighters and
// its tubes are not shown; a stale recording is its number and that it is stale.
TEST(CombatCsv, OneRowPerRecordWithBothSides) {
  ViewFixture turn;
  ReferenceData& ref = *turn.reference;
  ref.raceAdjectives[3] = builder::chars<12>("Halvek");
  ref.beamSpecs[1].name = builder::chars<20>("Ion Needle");
  ref.torpSpecs[2].name = builder::chars<20>("Umbra Torpedo");
  CombatRecord& fight = turn.result->combatRecords[0];
  fight.randomSeed = 342;
  fight.sides[0] = side("Wayward Ember", 4);
  fight.sides[0].beamType = 2;
  fight.sides[0].beamCount = 4;
  fight.sides[0].fighterBays = 3;
  fight.sides[0].launcherCount = 2;
  fight.sides[0].torpedoType = 3;
  fight.sides[0].ammunition = 40;
  fight.isPlanet[1] = 1;
  fight.sides[1] = side("Salkovar, \"the Red\"", 12);
  fight.sides[1].launcherCount = 2;
  fight.sides[1].torpedoType = 3;
  fight.sides[1].ammunition = 17;
  turn.result->combatRecords[1] = fight;
  turn.result->combatRecords[1].sides[1].owner = 0;  // stale
  turn.result->combatCount = 2;

  const auto rows = readCsv(exportOf(turn, ExportFormat::combatCsv));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 3u);
  const struct {
    const char* column;
    const char* value;
  } first[] = {
      {"number", "1"},
      {"stale", "false"},
      {"randomSeed", "342"},
      {"side1Name", "Wayward Ember"},
      {"side1Owner", "4"},
      {"side1OwnerAdjective", "Halvek"},
      {"side1Kind", "starship"},
      {"side1BeamCount", "4"},
      {"side1BeamName", "Ion Needle"},
      {"side1FighterBays", "3"},
      {"side1Fighters", "40"},
      {"side1LauncherCount", "2"},
      {"side1TorpedoName", ""},
      {"side1Torpedoes", ""},
      {"side2Name", "Salkovar, \"the Red\""},
      {"side2Owner", "12"},
      {"side2OwnerAdjective", ""},
      {"side2Kind", "planet"},
      {"side2BeamName", ""},
      {"side2Fighters", ""},
      {"side2TorpedoName", "Umbra Torpedo"},
      {"side2Torpedoes", "17"},
  };
  for (const auto& c : first) EXPECT_EQ(csvCell(*rows, 1, c.column), c.value) << c.column;
  EXPECT_EQ(csvCell(*rows, 2, "number"), "2");
  EXPECT_EQ(csvCell(*rows, 2, "stale"), "true");
  for (std::size_t c = 2; c < rows->front().size(); ++c)
    EXPECT_EQ((*rows)[2][c], "") << rows->front()[c];
}

// Each planet's place is its star chart entry; after "ignore", and for a planet
// number the chart has no entry for, both are null.
TEST(PlanetPlace, IsItsStarChartEntryOrNull) {
  ViewFixture turn;
  turn.reference->starChart[16] = StarChartEntry{1462, 1231};
  turn.reference->starChart[499] = StarChartEntry{3000, 0};
  const std::uint16_t ids[] = {17, 500, 0, 501};
  for (std::uint16_t id : ids) turn.result->planetRecords[turn.result->planetCount++].planetId = id;

  const json planets = json::parse(exportOf(turn, ExportFormat::json))["planets"];
  EXPECT_EQ(planets[0]["x"], 1462);
  EXPECT_EQ(planets[0]["y"], 1231);
  EXPECT_EQ(planets[1]["x"], 3000);
  EXPECT_EQ(planets[1]["y"], 0);
  for (std::size_t p : {2u, 3u}) {
    EXPECT_TRUE(planets[p]["x"].is_null()) << p;
    EXPECT_TRUE(planets[p]["y"].is_null()) << p;
  }
  const auto rows = readCsv(exportOf(turn, ExportFormat::planetsCsv));
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(csvCell(*rows, 1, "x"), "1462");
  EXPECT_EQ(csvCell(*rows, 4, "y"), "");

  turn.settings.useXyplan = false;
  turn.settings.xyplanFileName.clear();
  // The document named, so that it outlives the loop over its planets.
  const json withoutChart = json::parse(exportOf(turn, ExportFormat::json));
  for (const json& planet : withoutChart.at("planets")) {
    EXPECT_TRUE(planet["x"].is_null());
    EXPECT_TRUE(planet["y"].is_null());
  }
}

}  // namespace
}  // namespace quellmar::testing
