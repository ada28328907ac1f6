#include "rules/find_match.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rules/sections.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using builder::chars;

// A small turn with one record of each kind worth finding, names in mixed case.
struct FindTest : ::testing::Test {
  std::unique_ptr<ResultData> result = std::make_unique<ResultData>();
  std::unique_ptr<ReferenceData> reference = std::make_unique<ReferenceData>();

  void SetUp() override {
    ResultData& r = *result;
    r.shipCount = 3;
    r.shipRecords[0] = ShipRecord{};
    r.shipRecords[0].id = 12;
    r.shipRecords[0].name = chars<20>("Lark of Osse");
    r.shipRecords[1].id = 417;
    r.shipRecords[1].name = chars<20>("Halberd");
    r.shipRecords[2].id = 9;
    r.shipRecords[2].name = chars<20>("Quiet Moth", '\0');
    r.planetCount = 2;
    r.planetRecords[0].planetId = 88;
    r.planetRecords[1].planetId = 501;  // no name: found by its number only
    r.starbaseCount = 1;
    r.starbaseRecords[0].planetId = 88;
    r.targetCount = 1;
    r.targetRecords[0].id = 230;
    r.targetRecords[0].name = chars<20>("Grey WANDERER");
    r.messageCount = 2;
    builder::setMessageText(r.messageEntries[0], builder::encodeMessageText("Hello\n"));
    std::string longText = "Scan log\n";
    for (int line = 2; line <= 29; ++line) longText += "line " + std::to_string(line) + "\n";
    longText += "Ion storm near Velmi\n";
    builder::setMessageText(r.messageEntries[1], builder::encodeMessageText(longText));
    r.combatCount = 2;
    r.combatRecords[0].sides[0].name = chars<20>("Stale Side");  // side 2 owner 0: stale
    r.combatRecords[1].sides[0].name = chars<20>("Red Talon");
    r.combatRecords[1].sides[1].name = chars<20>("Kestrel Base");
    r.combatRecords[1].sides[1].owner = 5;
    r.turnInfo.player = 2;
    reference->planetNames[87] = chars<20>("Velmi");
    reference->raceShortNames[1] = chars<20>("The Orrin Tribunal");
    reference->raceShortNames[6] = chars<20>("Drusse Corsairs");
  }

  std::optional<FindHit> find(std::string_view typed, int section = section::ships,
                              std::uint16_t record = 1,
                              FindDirection direction = FindDirection::forward) {
    return findFrom(*result, *reference, makeFindQuery(typed), section, record, direction);
  }
};

using Where = std::pair<int, int>;

// Section and record of a hit, (0, 0) for none.
std::pair<int, int> where(const std::optional<FindHit>& hit) {
  return hit ? std::pair<int, int>{hit->section, hit->record} : std::pair<int, int>{0, 0};
}

TEST(FindQuery, LettersFoldedAndWholeNumbersTakenAsIds) {
  struct Case {
    const char* typed;
    const char* folded;
    std::optional<std::uint16_t> id;
  };
  const Case cases[] = {
      {"Lark", "lark", std::nullopt},
      {"417", "417", 417},
      {"#417", "#417", 417},
      {"#", "#", std::nullopt},
      {"41 7", "41 7", std::nullopt},
      {"4a", "4a", std::nullopt},
      {"65535", "65535", 65535},
      {"65536", "65536", std::nullopt},
      {"0000417", "0000417", std::nullopt},  // more digits than an ID has
      {"##1", "##1", std::nullopt},
      {"\x8E\xC4Z", "\x8E\xC4z", std::nullopt},
  };
  for (const Case& c : cases) {
    const FindQuery query = makeFindQuery(c.typed);
    EXPECT_EQ(query.folded, c.folded) << c.typed;
    EXPECT_EQ(query.id, c.id) << c.typed;
  }
}

TEST_F(FindTest, EachKindOfMatchLandsOnItsSectionAndRecord) {
  struct Case {
    const char* typed;
    int section;
    std::uint16_t record;
    std::size_t line;
  };
  const Case cases[] = {
      {"halb", section::ships, 2, 0},           // ship name, case folded
      {"417", section::ships, 2, 0},            // ship ID
      {"#417", section::ships, 2, 0},           // the same with #
      {"moth", section::ships, 3, 0},           // a name padded with NULs
      {"#230", section::targets, 1, 0},         // target ID
      {"wanderer", section::targets, 1, 0},     // target name
      {"#501", section::planets, 2, 0},         // planet number without a name
      {"hello", section::messages, 1, 1},       // message text, its line
      {"ION STORM", section::messages, 2, 30},  // a line far below the first page
      {"kestrel", section::combats, 2, 0},      // combat side 2
      {"talon", section::combats, 2, 0},        // combat side 1
      {"corsairs", section::scores, 1, 0},      // race name: the first score page lists it
  };
  for (const Case& c : cases) {
    const std::optional<FindHit> hit = find(c.typed);
    ASSERT_TRUE(hit.has_value()) << c.typed;
    EXPECT_EQ(hit->section, c.section) << c.typed;
    EXPECT_EQ(hit->record, c.record) << c.typed;
    EXPECT_EQ(hit->line, c.line) << c.typed;
  }
}

TEST_F(FindTest, WhatIsNotShownIsNotFound) {
  // A stale battle shows no names; blanks of a name's padding are not its text;
  // text does not run across a line end; a number is no ID in Messages.
  for (const char* typed : {"stale side", "osse  ", "helloscan"}) {
    EXPECT_FALSE(find(typed).has_value()) << typed;
  }
  EXPECT_FALSE(find("").has_value());
  EXPECT_EQ(find("29")->section, section::messages);  // text "line 29", not an ID
}

TEST_F(FindTest, PlanetsAndStarbasesByTheirPlanetsNameAndNumber) {
  EXPECT_EQ(where(find("velmi")), (Where{section::planets, 1}));
  const auto fromPlanet = find("velmi", section::planets, 1);
  EXPECT_EQ(where(fromPlanet), (Where{section::starbases, 1}));
  const auto byNumber = find("88", section::planets, 1);
  EXPECT_EQ(where(byNumber), (Where{section::starbases, 1}));
  // From the base the next "velmi" is the message line after it, then round to the planet.
  const auto afterBase = find("velmi", section::starbases, 1);
  EXPECT_EQ(where(afterBase), (Where{section::messages, 2}));
  const auto round = find("velmi", section::messages, 2);
  EXPECT_EQ(where(round), (Where{section::planets, 1}));
}

TEST_F(FindTest, ScorePagesShowingTheRace) {
  // Pages 1 and 2 list every race; page 3 names only the player's.
  std::vector<std::pair<int, int>> forward;
  for (std::uint16_t page : std::to_array<std::uint16_t>({1, 2, 3})) {
    const auto hit = find("tribunal", section::scores, page);
    forward.emplace_back(hit->section, hit->record);
  }
  EXPECT_EQ(forward, (std::vector<std::pair<int, int>>{
                         {section::scores, 2}, {section::scores, 3}, {section::scores, 1}}));
  EXPECT_EQ(find("corsairs", section::scores, 2)->record, 1);  // not the player's: page 3 skipped
}

TEST_F(FindTest, OrderRunsOnThroughTheSectionsAndWrapsBothWays) {
  // "l" is in ship 1 (Lark), ship 2 (Halberd), message 1 (Hello), message 2, the
  // planet and base Velmi, the combat side Talon and Tribunal's race pages.
  std::vector<std::pair<int, int>> forward;
  int section = section::ships;
  std::uint16_t record = 1;
  for (int k = 0; k < 9; ++k) {
    const auto hit = find("l", section, record);
    ASSERT_TRUE(hit.has_value());
    section = hit->section;
    record = hit->record;
    forward.emplace_back(section, record);
  }
  const std::vector<std::pair<int, int>> expected = {
      {section::ships, 2},    {section::planets, 1},  {section::starbases, 1},
      {section::messages, 1}, {section::messages, 2}, {section::combats, 2},
      {section::scores, 1},   {section::scores, 2},   {section::scores, 3}};
  EXPECT_EQ(forward, expected);
  EXPECT_EQ(find("l", section::scores, 3)->section, section::ships);  // round to the start

  std::vector<std::pair<int, int>> backward;
  section = section::ships;
  record = 1;
  for (int k = 0; k < 3; ++k) {
    const auto hit = find("l", section, record, FindDirection::backward);
    section = hit->section;
    record = hit->record;
    backward.emplace_back(section, record);
  }
  EXPECT_EQ(backward, (std::vector<std::pair<int, int>>{
                          {section::scores, 3}, {section::scores, 2}, {section::scores, 1}}));
}

TEST_F(FindTest, TheCurrentRecordComesLastAndARecordAboveTheCountIsTheLast) {
  // Only ship 2 holds "halberd": from ship 2 the search goes all round to it.
  const auto self = find("halberd", section::ships, 2);
  EXPECT_EQ(where(self), (Where{section::ships, 2}));
  // End leaves the record at 32767: the search starts after the last ship.
  const auto fromEnd = find("lark", section::ships, 32767);
  EXPECT_EQ(where(fromEnd), (Where{section::ships, 1}));
  const auto back = find("moth", section::ships, 32767, FindDirection::backward);
  EXPECT_EQ(where(back), (Where{section::ships, 3}));
  // A section without records: the search starts at the next one.
  result->planetCount = 0;
  result->starbaseCount = 0;
  EXPECT_EQ(find("wanderer", section::planets, 1)->section, section::targets);
  EXPECT_EQ(find("velmi", section::planets, 1)->section, section::messages);
}

TEST_F(FindTest, CountsAboveTheTablesReadNothingOutside) {
  result->messageCount = 65535;  // the count is the file's, the table holds 100
  result->shipCount = 65535;
  EXPECT_FALSE(find("no such text", section::messages, 1).has_value());
  EXPECT_EQ(find("halberd", section::messages, 1)->record, 2);
}

}  // namespace
}  // namespace quellmar
