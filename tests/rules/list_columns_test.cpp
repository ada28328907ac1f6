/*
 * Checks the tables that sectionList makes of a small turn filled in by hand: their headers,
 * texts, sort numbers and warning flags. SmallTurn supplies a few records and the reference names
 * they point to, and its list() builds a new table at each call, so a test edits the records first
 * and asks for the list afterwards. Cells are then found by header, through cellText where the
 * text is enough and through cellAt where the number or warning matters too. The last test holds
 * the columns against the field lists that name each record kind's values.
 */
#include "rules/list_columns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "rules/record_comparison.hpp"

namespace quellmar {
namespace {

// Fills a fixed-width field as a text padded with blanks, without a terminating zero. A text
// longer than the field is cut at N characters.
template <std::size_t N>
void setText(std::array<char, N>& field, std::string_view text) {
  // The blanks go in first, so a shorter text leaves nothing of an earlier, longer one behind it.
  field.fill(' ');
  std::memcpy(field.data(), text.data(), std::min(N, text.size()));
}

struct SmallTurn {
  std::unique_ptr<ResultData> result = std::make_unique<ResultData>();
  std::unique_ptr<ReferenceData> reference = std::make_unique<ReferenceData>();

  SmallTurn() {
    // Reference tables are indexed by number less one: hull type 1 is entry 0, planet 7 is entry 6
    // in both the names and the star chart, and race 3 is entry 2.
    setText(reference->hullSpecs[0].name, "Small Freighter");
    setText(reference->planetNames[6], "Ostara");
    setText(reference->raceShortNames[2], "The Birds");
    reference->starChart[6] = StarChartEntry{1200, 1300};
    ResultData& r = *result;
    r.shipCount = 2;
    r.shipRecords[0].id = 17;
    setText(r.shipRecords[0].name, "Drifter");
    r.shipRecords[0].hullType = 1;
    r.shipRecords[0].x = 1000;
    r.shipRecords[0].y = 1000;
    r.shipRecords[0].neutronium = 45;
    // The IDs run 17, then 4, so a list that reordered its rows by ID would show up: the tests
    // expect ship 17 in row 0.
    r.shipRecords[1].id = 4;
    r.shipRecords[1].hullType = 99;  // outside the hull table
    r.shipRecords[1].x = 1030;
    r.shipRecords[1].y = 1040;
    r.planetCount = 1;
    PlanetRecord& planet = r.planetRecords[0];
    planet.planetId = 7;
    planet.owner = 3;
    planet.colonists = 10;  // supports 10 mines
    planet.mines = 25;
    r.starbaseCount = 1;
    r.starbaseRecords[0].planetId = 7;
    r.starbaseRecords[0].engineStorage[1] = 2;
    r.starbaseRecords[0].hullStorage[4] = 3;
    r.targetCount = 1;
    r.targetRecords[0].id = 300;
    r.targetRecords[0].x = 1003;
    r.targetRecords[0].y = 1004;
    r.targetRecords[0].course = 0xFFFF;
  }
  ListTable list(int section) const {
    const ComputeContext context{*reference, true};
    return sectionList(section, *result, context);
  }
};

// Returns a copy, so the table may be a temporary. A missing header is reported as a failure as
// well as giving an empty text; otherwise a check that expects a blank would pass unnoticed. A row
// that does not exist throws.
std::string cellText(const ListTable& table, std::size_t row, std::string_view header) {
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (table.columns[c].header == header) return table.rows.at(row).cells.at(c).text;
  }
  ADD_FAILURE() << "no column " << header;
  return {};
}

TEST(ListColumns, EachSectionStartsWithTheRecordNumberAndItsName) {
  const SmallTurn turn;
  // Sections are given by their plain numbers here, 1 to 7, while the other tests use the named
  // constants.
  const std::pair<int, std::string_view> second[] = {{1, "Name"}, {2, "Name"},       {3, "Name"},
                                                     {4, "Name"}, {5, "First line"}, {6, "Sides"},
                                                     {7, "Race"}};
  for (const auto& [section, header] : second) {
    const ListTable table = turn.list(section);
    // Stops the test if there are too few columns, because the next check reads column 1.
    ASSERT_GE(table.columns.size(), 3u) << section;
    EXPECT_EQ(table.columns[1].header, header) << section;
    // A column's position is also its cell's position in the row, so a row with a cell too few or
    // too many would put values under the wrong headers.
    for (const ListRow& row : table.rows) EXPECT_EQ(row.cells.size(), table.columns.size());
  }
  EXPECT_EQ(turn.list(section::scores).rows.size(), 11u);  // every race's score row
}

TEST(ListColumns, ValuesComeFromTheFieldListsComputedValuesAndCheckedLookups) {
  const SmallTurn turn;
  const ListTable ships = turn.list(section::ships);
  ASSERT_EQ(ships.rows.size(), 2u);
  EXPECT_EQ(cellText(ships, 0, "ID"), "17");
  EXPECT_EQ(ships.rows[0].cells[0].number, 17);
  EXPECT_EQ(cellText(ships, 0, "Name"), "Drifter");
  EXPECT_EQ(cellText(ships, 0, "Hull"), "Small Freighter");
  EXPECT_EQ(cellText(ships, 1, "Hull"), "");  // hull 99: nothing read past the table
  EXPECT_EQ(cellText(ships, 0, "Fuel"), "45");
  // The ship's mission is not set, so the check asks only for some text, not for particular words.
  EXPECT_FALSE(cellText(ships, 0, "Mission").empty());

  const ListTable planets = turn.list(section::planets);
  EXPECT_EQ(cellText(planets, 0, "Name"), "Ostara");
  EXPECT_EQ(cellText(planets, 0, "Owner"), "The Birds");
  EXPECT_EQ(cellText(planets, 0, "X"), "1200");
  // Comes from the starbase record that names planet 7, not from the planet's own record.
  EXPECT_EQ(cellText(planets, 0, "Base"), "yes");
  // The maximum that 10 colonists support, not the 25 mines that stand there.
  EXPECT_EQ(cellText(planets, 0, "MaxMin"), "10");
  const auto mines = std::find_if(planets.columns.begin(), planets.columns.end(),
                                  [](const ListColumn& c) { return c.header == "Mines"; }) -
                     planets.columns.begin();
  EXPECT_TRUE(planets.rows[0].cells[static_cast<std::size_t>(mines)].warning);  // 25 over 10

  // The sum over different storages: 2 engines and 3 hulls.
  EXPECT_EQ(cellText(turn.list(section::starbases), 0, "Parts"), "5");
  const ListTable targets = turn.list(section::targets);
  EXPECT_EQ(cellText(targets, 0, "Course"), "");  // 65535: not known
}

// Returns a reference into the table, so the table must be a named one that outlives the cell;
// cellText is the one to use on a temporary. If no header matches, the index is one past the last
// column and at() throws.
const ListCell& cellAt(const ListTable& table, std::size_t row, std::string_view header) {
  const auto column = std::find_if(table.columns.begin(), table.columns.end(),
                                   [&](const ListColumn& c) { return c.header == header; });
  EXPECT_NE(column, table.columns.end()) << header;
  return table.rows.at(row).cells.at(static_cast<std::size_t>(column - table.columns.begin()));
}

// The colonists' happiness as a number and in the page's word, the tax, the trends
// and the friendly code; colonists only for an owned planet, natives where there
// are any; unhappy words and an alert code in the warning colour.
TEST(ListColumns, PlanetsShowHappinessTaxTrendsAndTheFriendlyCode) {
  SmallTurn turn;
  ResultData& r = *turn.result;
  // Brings the second planet record into the list. The first keeps its ID 7, owner 3 and 10
  // colonists from SmallTurn, and has no natives; the second has natives but no owner.
  r.planetCount = 2;
  PlanetRecord& owned = r.planetRecords[0];
  owned.colonistHappiness = 44;
  owned.colonistTax = 7;
  owned.temperature = 50;
  setText(owned.friendlyCode, "NUK");
  PlanetRecord& natives = r.planetRecords[1];
  natives.planetId = 8;
  natives.nativeRace = 2;
  natives.natives = 300;
  natives.nativeHappiness = 95;
  natives.temperature = 50;
  setText(natives.friendlyCode, "abc");
  const ListTable planets = turn.list(section::planets);
  // Values that do not apply are expected as blanks, not as 0: row 1 has no colonists to be happy
  // or taxed, row 0 no natives to have a trend. The warning sits on the word in "Mood", while the
  // number 44 beside it stays plain.
  const struct {
    std::size_t row;
    std::string_view header;
    std::string text;
    bool warning;
  } cells[] = {
      {0, "Happy", "44", false},
      {0, "Mood", "very angry", true},
      {0, "Tax", "7", false},
      {0, "Trend", "=", false},
      {0, "FCode", "NUK", true},
      {0, "NatTrend", "", false},
      {1, "Happy", "", false},
      {1, "Mood", "", false},
      {1, "Tax", "", false},
      {1, "Trend", "", false},
      {1, "FCode", "abc", false},
      {1, "NatTrend", "+", false},
      {1, "Natives", "Bovinoids", false},
  };
  for (const auto& c : cells) {
    const ListCell& cell = cellAt(planets, c.row, c.header);
    EXPECT_EQ(cell.text, c.text) << c.row << " " << c.header;
    EXPECT_EQ(cell.warning, c.warning) << c.row << " " << c.header;
  }
  EXPECT_EQ(cellAt(planets, 0, "Happy").number, 44);  // sorted as a number
}

// The own planet nearest a target by name and distance, sorted by the distance,
// and the mark of a target that reaches one next turn by the one rule of reach.
TEST(ListColumns, TargetsShowTheNearestOwnPlanetAndWhetherTheyReachIt) {
  SmallTurn turn;
  ResultData& r = *turn.result;
  // Planet 7 has owner 3, so this alone makes it an own planet.
  r.turnInfo.player = 3;  // planet 7, Ostara at 1200,1300, is the player's
  r.targetCount = 4;
  // The offsets are 197 and 296, which gives 355.56, shown and sorted as 356.
  r.targetRecords[0].warp = 9;  // at 1003,1004: 356 LY away
  // The first two stand 40 and 30 away from the planet, so 50 LY, and differ only in warp. The
  // third is 81 LY away, exactly the 9 x 9 that warp 9 covers in a turn, and the edge still counts
  // as reached.
  const std::tuple<std::int32_t, std::int32_t, std::uint16_t> near[] = {
      {1240, 1330, 9}, {1240, 1330, 12}, {1281, 1300, 9}};
  // Record 0 was set above, so these fill records 1 to 3.
  for (std::size_t k = 0; k < std::size(near); ++k) {
    TargetRecord& target = r.targetRecords[k + 1];
    target.x = static_cast<std::uint16_t>(std::get<0>(near[k]));
    target.y = static_cast<std::uint16_t>(std::get<1>(near[k]));
    target.warp = std::get<2>(near[k]);
  }
  const ListTable targets = turn.list(section::targets);
  const std::tuple<std::size_t, std::string, std::int64_t, std::string> expected[] = {
      {0, "Ostara, 356 LY", 356, ""},
      {1, "Ostara, 50 LY", 50, "yes"},
      {2, "Ostara, 50 LY", 50, ""},  // warp 12 is no speed: it reaches nothing
      {3, "Ostara, 81 LY", 81, "yes"},
  };
  for (const auto& [row, nearest, distance, reach] : expected) {
    EXPECT_EQ(cellAt(targets, row, "Nearest own planet").text, nearest) << row;
    EXPECT_EQ(cellAt(targets, row, "Nearest own planet").number, distance) << row;
    EXPECT_EQ(cellAt(targets, row, "Reach").text, reach) << row;
    // The colour must go with the word: a "yes" is a warning, a blank is not.
    EXPECT_EQ(cellAt(targets, row, "Reach").warning, !reach.empty()) << row;
  }
  // Without the star chart no planet has a place.
  const ListTable unplaced =
      sectionList(section::targets, r, ComputeContext{*turn.reference, false});
  // Target 1 showed 50 LY and "yes" a moment ago; the same records now give blanks, with no
  // distance worked out from a missing place.
  EXPECT_EQ(cellAt(unplaced, 1, "Nearest own planet").text, "");
  EXPECT_EQ(cellAt(unplaced, 1, "Reach").text, "");
}

// Gathers the names of both the raw and the derived values, since a column may show either. The
// set keeps views, so the characters of the names must outlive it.
template <typename Record>
std::set<std::string_view> namesOf(const FieldLists<Record>& lists) {
  std::set<std::string_view> names;
  for (const auto* list : {&lists.raw, &lists.derived})
    for (const ComputedField<Record>& field : *list) names.insert(field.name);
  return names;
}

// A column names its value by the export's name, which marks its changed cells and
// fills it: a name its record kind does not have would leave the column blank.
TEST(ListColumns, EveryColumnNamesAValueItsRecordsHave) {
  const SmallTurn turn;
  // An empty set is strict, not lenient: a message or combat column that named any field would
  // fail, as no name is in the set.
  const std::pair<int, std::set<std::string_view>> sections[] = {
      {section::ships, namesOf(shipFields())},
      {section::planets, namesOf(planetFields())},
      {section::starbases, namesOf(starbaseFields())},
      {section::targets, namesOf(targetFields())},
      {section::messages, {}},  // no field lists: every column the list's own
      {section::combats, {}},
      {section::scores, namesOf(scoreFields())},
  };
  for (const auto& [section, names] : sections) {
    for (const ListColumn& column : turn.list(section).columns) {
      // A column without a field name is filled by the list itself and has nothing to look up.
      if (column.field.empty()) continue;
      EXPECT_TRUE(names.count(column.field) == 1)
          << "section " << section << ", column " << column.header << ": " << column.field;
    }
  }
  // Each structure over its maximum is drawn as a warning, by the flag it names.
  for (const std::string_view header : {"Mines", "Fact", "Def"}) {
    // A new turn for each header, so the 200 of one pass does not carry over into the next.
    SmallTurn over;
    PlanetRecord& planet = over.result->planetRecords[0];
    // SmallTurn has 25 mines where 10 are supported, so without this the mines would warn in the
    // "Fact" and "Def" passes too. It must come before the line that sets 200 mines.
    planet.mines = 0;  // 10 colonists support far fewer than 200 of each
    if (header == "Fact") planet.factories = 200;
    if (header == "Def") planet.defense = 200;
    if (header == "Mines") planet.mines = 200;
    const ListTable planets = over.list(section::planets);
    for (std::size_t c = 0; c < planets.columns.size(); ++c) {
      const std::string_view shown = planets.columns[c].header;
      const bool warned = shown == "Mines" || shown == "Fact" || shown == "Def";
      if (warned) {
        // All three columns are checked in each pass, so mixed-up flags are caught: with 200
        // factories "Fact" must warn, while "Mines" and "Def" must not.
        EXPECT_EQ(planets.rows[0].cells[c].warning, shown == header) << header << " " << shown;
      }
    }
  }
}

}  // namespace
}  // namespace quellmar
