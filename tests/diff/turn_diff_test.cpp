// Two turns compared in memory: each kind of change the turn builder makes is
// reported where it belongs and nowhere else, under the export's field names and
// with the export's values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "diff/diff_output.hpp"
#include "diff_testing.hpp"
#include "export/export_fields.hpp"
#include "export/export_turn.hpp"
#include "rules/record_comparison.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::testing {
namespace {

using Keys = std::vector<std::uint32_t>;

TEST(TurnDiff, TurnsWithoutChangeReportNothing) {
  DemoPair pair;
  *pair.next = *pair.game.result;
  pair.next->turnInfo.turn = 38;
  const TurnDiff diff = pair.compare();
  for (const SectionDiff* section :
       {&diff.ships, &diff.planets, &diff.starbases, &diff.targets, &diff.scores})
    EXPECT_TRUE(isEmpty(*section));
  EXPECT_TRUE(isEmpty(diff.messages));
  EXPECT_TRUE(isEmpty(diff.combat));
  EXPECT_EQ(diff.oldTurn.turn, 37u);
  EXPECT_EQ(diff.newTurn.turn, 38u);
}

TEST(TurnDiff, NewGoneAndChangedRecordsByKey) {
  const TurnDiff diff = DemoPair{}.compare();
  // A ship ID given to a ship of another hull: the old ship is gone, the new is new.
  EXPECT_EQ(keysOf(diff.ships.added), (Keys{90, 160}));
  EXPECT_EQ(keysOf(diff.ships.gone), (Keys{90, 148}));
  EXPECT_EQ(keysOf(diff.ships.changed), (Keys{12, 44}));
  EXPECT_EQ(diff.ships.added[0].name, "Copper Tern");
  EXPECT_EQ(diff.ships.gone[0].name, "Cinder Gull");
  EXPECT_NE(diff.ships.added[0].hullName, diff.ships.gone[0].hullName);

  EXPECT_EQ(keysOf(diff.planets.added), (Keys{102}));
  EXPECT_EQ(keysOf(diff.planets.gone), (Keys{58}));
  EXPECT_EQ(keysOf(diff.planets.changed), (Keys{17}));
  EXPECT_EQ(keysOf(diff.starbases.added), (Keys{17}));
  EXPECT_EQ(keysOf(diff.starbases.gone), (Keys{93}));
  EXPECT_EQ(keysOf(diff.starbases.changed), (Keys{88}));
  EXPECT_EQ(keysOf(diff.targets.added), (Keys{279}));
  EXPECT_EQ(keysOf(diff.targets.gone), (Keys{227}));
  EXPECT_EQ(keysOf(diff.targets.changed), (Keys{201}));
  EXPECT_EQ(keysOf(diff.scores.changed), (Keys{3, 4}));
}

struct ExpectedChange {
  const SectionDiff TurnDiff::*section;
  std::uint32_t key;
  std::string_view field;
  FieldValue oldValue, newValue;
};

TEST(TurnDiff, EachChangeWithItsOldAndNewValue) {
  const TurnDiff diff = DemoPair{}.compare();
  const ExpectedChange cases[] = {
      {&TurnDiff::ships, 44, "damage", std::int64_t{12}, std::int64_t{30}},
      {&TurnDiff::ships, 12, "x", std::int64_t{1467}, std::int64_t{1472}},
      {&TurnDiff::ships, 12, "location", std::string("(1467,1234), 6 LY from Fenmarka"),
       std::string("(1472,1237), 10 LY from Urrin")},
      {&TurnDiff::planets, 17, "colonists", std::int64_t{5230}, std::int64_t{5600}},
      {&TurnDiff::planets, 17, "mines", std::int64_t{84}, std::int64_t{90}},
      // sqrt(5230 - 200) + 200 = 270.9, sqrt(5600 - 200) + 200 = 273.5: rounded half up
      {&TurnDiff::planets, 17, "maxMines", std::int64_t{271}, std::int64_t{273}},
      {&TurnDiff::starbases, 88, "defense", std::int64_t{140}, std::int64_t{160}},
      {&TurnDiff::targets, 201, "y", std::int64_t{1209}, std::int64_t{1205}},
      {&TurnDiff::scores, 3, "bases", std::int64_t{2}, std::int64_t{3}},
      {&TurnDiff::scores, 3, "score", std::int64_t{704}, std::int64_t{824}},
      {&TurnDiff::scores, 4, "planets", std::int64_t{8}, std::int64_t{9}},
  };
  for (const ExpectedChange& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " of " + std::to_string(c.key));
    const FieldChange* change = findChange(diff.*c.section, c.key, c.field);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->oldValue, c.oldValue);
    EXPECT_EQ(change->newValue, c.newValue);
  }
  // What did not change is not listed: the damaged ship did not move.
  EXPECT_EQ(findChange(diff.ships, 44, "x"), nullptr);
  EXPECT_EQ(diff.ships.changed[1].changes.size(), 1u);
  ASSERT_TRUE(diff.targets.changed[0].distance);
  EXPECT_DOUBLE_EQ(*diff.targets.changed[0].distance, 5.0);
}

TEST(TurnDiff, LocationsOnlyWithTheStarChart) {
  DemoPair pair;
  pair.settings.useXyplan = false;
  pair.settings.xyplanFileName.clear();
  const TurnDiff diff = pair.compare();
  EXPECT_NE(findChange(diff.ships, 12, "x"), nullptr);
  EXPECT_EQ(findChange(diff.ships, 12, "location"), nullptr);
  EXPECT_EQ(findChange(diff.targets, 201, "location"), nullptr);
  EXPECT_FALSE(diff.starChart);
}

TEST(TurnDiff, MessagesAndCombatCountedAndNewOnesNamed) {
  const TurnDiff diff = DemoPair{}.compare();
  EXPECT_EQ(diff.messages.oldCount, 12u);
  EXPECT_EQ(diff.messages.newCount, 3u);
  ASSERT_EQ(diff.messages.added.size(), 3u);
  EXPECT_EQ(diff.messages.added[1].number, 2u);
  EXPECT_EQ(diff.messages.added[1].firstLine, "From: Orrin Tribunal");
  EXPECT_EQ(diff.combat.oldCount, 5u);
  EXPECT_EQ(diff.combat.newCount, 2u);
  EXPECT_EQ(diff.combat.added, (Keys{2}));  // record 1 is the old turn's record 3
}

// Records are matched by key wherever they stand in the file.
TEST(TurnDiff, RecordsMatchedByKeyInAnyOrder) {
  DemoPair pair;
  *pair.next = *pair.game.result;
  pair.next->turnInfo.turn = 38;
  ResultData& next = *pair.next;
  std::reverse(next.shipRecords.begin(), next.shipRecords.begin() + next.shipCount);
  std::reverse(next.planetRecords.begin(), next.planetRecords.begin() + next.planetCount);
  std::reverse(next.targetRecords.begin(), next.targetRecords.begin() + next.targetCount);
  next.shipRecords[0].damage = 99;  // the last ship of the old turn
  const TurnDiff diff = pair.compare();
  EXPECT_TRUE(diff.ships.added.empty());
  EXPECT_TRUE(diff.ships.gone.empty());
  EXPECT_EQ(keysOf(diff.ships.changed), (Keys{148}));
  EXPECT_TRUE(isEmpty(diff.planets));
  EXPECT_TRUE(isEmpty(diff.targets));
}

// Several records under one key pair up in file order: the second base at a planet
// is compared with the second, not with the first.
TEST(TurnDiff, RecordsOfOneKeyPairInFileOrder) {
  DemoPair pair;
  ResultData& old = *pair.game.result;
  old.starbaseRecords[old.starbaseCount] = old.starbaseRecords[0];
  old.starbaseRecords[old.starbaseCount++].defense = 7;
  *pair.next = old;
  pair.next->turnInfo.turn = 38;
  pair.next->starbaseRecords[old.starbaseCount - 1].defense = 8;
  const TurnDiff diff = pair.compare();
  ASSERT_EQ(diff.starbases.changed.size(), 1u);
  const FieldChange* change = findChange(diff.starbases, 23, "defense");
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->oldValue, FieldValue(std::int64_t{7}));
  EXPECT_EQ(change->newValue, FieldValue(std::int64_t{8}));
  EXPECT_TRUE(diff.starbases.added.empty());
}

// Every raw field of a ship, planet, starbase and target changed but its key: each
// is reported once, and so is every value computed beside them, under the name the
// export gives it and with the export's value in either turn.
nlohmann::json exported(const ResultData& result, const ReferenceData& reference,
                        const StartupSettings& settings) {
  std::ostringstream out;
  writeExport(out, result, reference, settings, ExportFormat::json);
  return nlohmann::json::parse(out.str());
}

template <typename Record>
std::vector<std::string_view> namesOf(std::span<const ComputedField<Record>> fields) {
  std::vector<std::string_view> names;
  for (const auto& field : fields) names.push_back(field.name);
  return names;
}

template <typename Record>
void changeEveryByte(Record& record, std::initializer_list<std::uint16_t Record::*> keep) {
  Record copy = record;
  auto* bytes = reinterpret_cast<unsigned char*>(&record);
  for (std::size_t i = 0; i < sizeof(Record); ++i)
    bytes[i] = static_cast<unsigned char>(bytes[i] + 1 + i % 3);
  for (auto member : keep) record.*member = copy.*member;
}

TEST(TurnDiff, EveryRawFieldUnderTheExportsNameWithItsValue) {
  DemoPair pair;
  *pair.next = *pair.game.result;
  pair.next->turnInfo.turn = 38;
  ResultData& next = *pair.next;
  changeEveryByte(next.shipRecords[1], {&ShipRecord::id, &ShipRecord::hullType});
  changeEveryByte(next.planetRecords[1], {&PlanetRecord::planetId});
  // The flags beside the maxima turn too (the old planet has more factories than its
  // colonists support, but not more mines or defense posts), and it gets an alert code.
  next.planetRecords[1].mines = next.planetRecords[1].defense = 60000;
  next.planetRecords[1].factories = 0;
  next.planetRecords[1].friendlyCode = {'A', 'T', 'T'};
  changeEveryByte(next.starbaseRecords[0], {&StarbaseRecord::planetId});
  changeEveryByte(next.targetRecords[0], {&TargetRecord::id, &TargetRecord::hullType});
  const TurnDiff diff = pair.compare();
  const auto before = exported(*pair.game.result, *pair.game.reference, pair.settings);
  const auto after = exported(next, *pair.game.reference, pair.settings);

  struct Case {
    const char* section;
    std::size_t index;
    const SectionDiff& diff;
    std::vector<std::string_view> rawNames;
    std::size_t kept;
    std::vector<std::string_view> derivedNames;
  } cases[] = {
      {"ships", 1, diff.ships, namesOf(shipFields().raw), 2, namesOf(shipFields().derived)},
      {"planets", 1, diff.planets, namesOf(planetFields().raw), 1, namesOf(planetFields().derived)},
      {"starbases", 0, diff.starbases, namesOf(starbaseFields().raw), 1, {}},
      {"targets", 0, diff.targets, namesOf(targetFields().raw), 2, namesOf(targetFields().derived)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    ASSERT_EQ(c.diff.changed.size(), 1u);
    const auto& changes = c.diff.changed[0].changes;
    std::size_t rawChanges = 0;
    for (const FieldChange& change : changes)
      rawChanges +=
          static_cast<std::size_t>(std::count(c.rawNames.begin(), c.rawNames.end(), change.field));
    EXPECT_EQ(rawChanges, c.rawNames.size() - c.kept);
    for (std::string_view derived : c.derivedNames) {
      EXPECT_TRUE(std::any_of(changes.begin(), changes.end(), [&](const FieldChange& change) {
        return change.field == derived;
      })) << derived;
    }
    for (const FieldChange& change : changes) {
      const std::string field(change.field);
      SCOPED_TRACE(field);
      const auto& oldRecord = before[c.section][c.index];
      const auto& newRecord = after[c.section][c.index];
      ASSERT_TRUE(oldRecord.contains(field));
      const auto asJson = [](const FieldValue& value) {
        return std::visit(
            [](const auto& v) -> nlohmann::json {
              if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                return nullptr;
              } else {
                return v;
              }
            },
            value);
      };
      EXPECT_EQ(asJson(change.oldValue), oldRecord[field]);
      EXPECT_EQ(asJson(change.newValue), newRecord[field]);
    }
  }
}

TEST(DiffText, ColoursGainsAndLossesOnlyWhenAsked) {
  const TurnDiff diff = DemoPair{}.compare();
  std::ostringstream coloured;
  writeDiffText(coloured, diff, true, true);
  const std::string text = coloured.str();
  EXPECT_NE(text.find("\x1b[32m  new 160 \"Ashen Wake\""), std::string::npos);
  EXPECT_NE(text.find("\x1b[31m  gone 148 \"Pilgrim Spark\""), std::string::npos);
  // More damage is a loss; the player's own rise a gain, a rival's rise a loss.
  EXPECT_NE(text.find("damage 12 -> \x1b[31m30\x1b[0m"), std::string::npos);
  EXPECT_NE(text.find("planets 8 -> \x1b[32m9\x1b[0m (\x1b[32m+1\x1b[0m)"), std::string::npos);
  EXPECT_NE(text.find("score 704 -> \x1b[31m824\x1b[0m (\x1b[31m+120\x1b[0m)"), std::string::npos);
  // Foreign ships are neither, nor is where an own ship is: only amounts are.
  EXPECT_NE(text.find("\n  in sight 279 \"Grey Pilgrim\""), std::string::npos);
  EXPECT_NE(text.find("\n    x 1467 -> 1472\n    y 1234 -> 1237\n"), std::string::npos);
  std::ostringstream plainText;
  writeDiffText(plainText, diff, false);
  EXPECT_EQ(plainText.str().find('\x1b'), std::string::npos);
}

// A rival may name a ship to look like the end of its name and another change: the
// quotes and backslashes inside a name are escaped, in its record's line and in the
// change of its name, and the JSON holds the name as it is.
TEST(DiffText, ANameHoldingQuotesAndArrowsStaysOneName) {
  DemoPair pair;
  *pair.next = *pair.game.result;
  pair.next->turnInfo.turn = 38;
  TargetRecord& target = pair.next->targetRecords[0];
  const std::string oldName = trimmedText(pair.game.result->targetRecords[0].name);
  const std::string hostile = "A\" -> \"B\\";  // A" -> "B\ (old)
  target.name = builder::chars<20>(hostile);
  const TurnDiff diff = pair.compare();
  std::ostringstream text;
  writeDiffText(text, diff, false);
  const std::string line = "  " + std::to_string(target.id) + " \"A\\\" -> \\\"B\\\\\" (";
  EXPECT_NE(text.str().find("\n" + line), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("\n    name \"" + oldName + "\" -> \"A\\\" -> \\\"B\\\\\"\n"),
            std::string::npos)
      << text.str();
  std::ostringstream json;
  writeDiffJson(json, diff);
  EXPECT_EQ(nlohmann::json::parse(json.str())["targets"]["changed"][0]["name"], hostile);
}

// A value counted otherwise than the page shows it says its unit; a computed value
// that only follows from a change listed beside it is left out unless all are asked.
TEST(DiffText, UnitsBesideClansAndComputedValuesOnlyWithAll) {
  const TurnDiff diff = DemoPair{}.compare();
  std::ostringstream brief, all;
  writeDiffText(brief, diff, false);
  writeDiffText(all, diff, false, true);
  for (const std::string& text : {brief.str(), all.str()})
    EXPECT_NE(text.find("\n    colonists 5230 -> 5600 clans\n"), std::string::npos) << text;
  for (std::string_view computed : {"\n    maxMines 271 -> 273\n", "\n    location \"",
                                    "\n    destinationX ", "\n    score "}) {
    EXPECT_EQ(brief.str().find(computed), std::string::npos) << computed;
    EXPECT_NE(all.str().find(computed), std::string::npos) << computed;
  }
  EXPECT_NE(brief.str().find("\n    x 1467 -> 1472\n"), std::string::npos);
  EXPECT_NE(brief.str().find("\n    bases 2 -> 3 (+1)\n"), std::string::npos);
}

// A target's course of 65535 is a heading the file does not know: the change is to
// or from null (none in the text), never to or from the number 65535.
TEST(DiffText, ATargetCourseOf65535IsReportedAsNull) {
  const struct {
    std::uint16_t before, after;
    nlohmann::json oldJson, newJson;
    const char* line;
  } cases[] = {
      {90, 65535, 90, nullptr, "\n    course 90 -> none\n"},
      {65535, 45, nullptr, 45, "\n    course none -> 45\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DemoPair pair;
    *pair.next = *pair.game.result;
    pair.next->turnInfo.turn = 38;
    pair.game.result->targetRecords[0].course = c.before;
    pair.next->targetRecords[0].course = c.after;
    const TurnDiff diff = pair.compare();
    std::ostringstream json;
    writeDiffJson(json, diff);
    const auto changes = nlohmann::json::parse(json.str())["targets"]["changed"][0]["changes"];
    ASSERT_EQ(changes.size(), 1u) << changes;
    EXPECT_EQ(changes[0]["field"], "course");
    EXPECT_EQ(changes[0]["old"], c.oldJson);
    EXPECT_EQ(changes[0]["new"], c.newJson);
    std::ostringstream text;
    writeDiffText(text, diff, false);
    EXPECT_NE(text.str().find(c.line), std::string::npos) << text.str();
  }
}

TEST(DiffText, ColourOnlyForATerminalWithoutNoColor) {
  EXPECT_TRUE(useColour(true, nullptr, "xterm-256color"));
  EXPECT_TRUE(useColour(true, nullptr, nullptr));
  EXPECT_FALSE(useColour(false, nullptr, "xterm"));
  EXPECT_FALSE(useColour(true, "1", "xterm"));
  EXPECT_FALSE(useColour(true, "", "xterm"));
  EXPECT_FALSE(useColour(true, nullptr, "dumb"));
}

}  // namespace
}  // namespace quellmar::testing
