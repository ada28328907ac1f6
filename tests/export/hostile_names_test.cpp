// Names holding quotes, backslashes, separators, control bytes and bytes above 127
// come out as valid JSON and valid CSV, each character as its glyph; a name that a
// spreadsheet would run as a formula is a text cell after an apostrophe.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "export_testing.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::testing {
namespace {

// 20 bytes: a quote, a backslash, a comma, tab, line feed, carriage return, a
// byte 1, 127 and three bytes above 127.
constexpr char hostileBytes[] = "\"A\\B,C\x01\x09\x0A\x0D\x7F\x81\xE1\xFF;'x y ";
const std::string hostileText = "\"A\\B,C\u263A\u25CB\u25D9\u266A\u2302\u00FC\u00DF ;'x y";

template <std::size_t N>
void fill(std::array<char, N>& field) {
  static_assert(sizeof(hostileBytes) - 1 <= N);
  field.fill(' ');
  std::memcpy(field.data(), hostileBytes, sizeof(hostileBytes) - 1);
}

struct HostileTurn : ViewFixture {
  HostileTurn() {
    ResultData& r = *result;
    ReferenceData& ref = *reference;
    r.turnInfo.player = 2;
    fill(ref.raceShortNames[1]);
    fill(ref.planetNames[6]);
    fill(ref.hullSpecs[0].name);
    r.shipCount = 1;
    fill(r.shipRecords[0].name);
    r.shipRecords[0].owner = 2;
    r.shipRecords[0].hullType = 1;
    r.shipRecords[0].friendlyCode = {'"', ',', '\0'};
    r.targetCount = 1;
    fill(r.targetRecords[0].name);
    r.targetRecords[0].owner = 2;
    r.targetRecords[0].hullType = 1;
    r.planetCount = 1;
    r.planetRecords[0].planetId = 7;
    r.planetRecords[0].owner = 2;
    r.starbaseCount = 1;
    r.starbaseRecords[0].planetId = 7;
    r.starbaseRecords[0].owner = 2;
    settings.useXyplan = false;
  }
};

TEST(HostileNames, JsonParsesAndHoldsEveryCharacter) {
  HostileTurn turn;
  const auto json = nlohmann::json::parse(exportOf(turn, ExportFormat::json));
  EXPECT_EQ(json["playerName"], hostileText);
  EXPECT_EQ(json["ships"][0]["name"], hostileText);
  EXPECT_EQ(json["ships"][0]["hullName"], hostileText);
  EXPECT_EQ(json["ships"][0]["friendlyCode"], "\", ");
  EXPECT_EQ(json["ships"][0]["name"], hostileText);
  EXPECT_EQ(json["targets"][0]["ownerName"], hostileText);
  EXPECT_EQ(json["planets"][0]["name"], hostileText);
  EXPECT_EQ(json["starbases"][0]["planetName"], hostileText);
  EXPECT_EQ(json["scores"]["races"][1]["name"], hostileText);
}

// Typed on the command line, a star chart path may hold anything: it arrives intact
// where it is valid, replaced where it is not UTF-8, and escaped, so no control
// character, C0 or C1, reaches whoever reads the output raw.
TEST(HostileNames, AStarChartPathIsEscapedWhole) {
  HostileTurn turn;
  turn.settings.useXyplan = true;
  turn.settings.xyplanFileName = "a\x01\xC2\x85\xFF\"b\x1B[2J.dat";
  const std::string text = exportOf(turn, ExportFormat::json);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    EXPECT_TRUE(byte >= 0x20 || byte == '\n') << "byte " << int(byte) << " at " << i;
    if (byte == 0xC2 && i + 1 < text.size()) {
      EXPECT_GE(static_cast<unsigned char>(text[i + 1]), 0xA0) << "a C1 control at " << i;
    }
  }
  EXPECT_EQ(nlohmann::json::parse(text)["starChart"], "a\x01\u0085\uFFFD\"b\x1B[2J.dat");
}

TEST(HostileNames, EveryCsvSectionIsValidAndHoldsEveryCharacter) {
  HostileTurn turn;
  const struct {
    ExportFormat format;
    const char* column;
    std::size_t row;
  } cases[] = {
      {ExportFormat::shipsCsv, "name", 1},   {ExportFormat::shipsCsv, "hullName", 1},
      {ExportFormat::targetsCsv, "name", 1}, {ExportFormat::targetsCsv, "ownerName", 1},
      {ExportFormat::planetsCsv, "name", 1}, {ExportFormat::starbasesCsv, "planetName", 1},
      {ExportFormat::scoresCsv, "name", 2},
  };
  for (const auto& c : cases) {
    const std::string text = exportOf(turn, c.format);
    const auto rows = readCsv(text);
    ASSERT_TRUE(rows.has_value()) << text;
    EXPECT_EQ(csvCell(*rows, c.row, c.column), hostileText) << c.column;
  }
}

// Only a text cell is guarded, whatever its first character: a negative number in a
// number cell stays a number.
TEST(HostileNames, AFormulaLookingTextCellGetsAnApostropheUnlessRaw) {
  const std::pair<const char*, const char*> cases[] = {
      {"=HYPERLINK(\"x\",\"y\")", "'=HYPERLINK(\"x\",\"y\")"},
      {"+1", "'+1"},
      {"-Raider", "'-Raider"},
      {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
      {"'quoted", "'quoted"},
      {"a=b", "a=b"},
      {" =x", " =x"},
  };
  for (const auto& [name, guarded] : cases) {
    HostileTurn turn;
    turn.result->shipRecords[0].name = builder::chars<20>(name);
    turn.result->shipRecords[0].destinationDx = -5;
    const struct {
      CsvCells cells;
      std::string name;
    } writings[] = {{CsvCells::guarded, guarded}, {CsvCells::raw, name}};
    for (const auto& writing : writings) {
      std::ostringstream out;
      writeExport(out, *turn.result, *turn.reference, turn.settings, ExportFormat::shipsCsv,
                  writing.cells);
      const auto rows = readCsv(out.str());
      ASSERT_TRUE(rows.has_value()) << out.str();
      EXPECT_EQ(csvCell(*rows, 1, "name"), writing.name) << name;
      EXPECT_EQ(csvCell(*rows, 1, "destinationDx"), "-5") << name;
    }
    EXPECT_EQ(nlohmann::json::parse(exportOf(turn, ExportFormat::json))["ships"][0]["name"], name);
  }
}

}  // namespace
}  // namespace quellmar::testing
