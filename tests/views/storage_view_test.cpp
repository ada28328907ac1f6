// The storage page of a starbase: what stands in which slot of its two columns,
// where separators go, what is left out, and that it waits without taking a key.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shell/summary_frame.hpp"
#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/result_file.hpp"
#include "views/storage_view.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

using builder::chars;
using testing::attributesOf;

constexpr char green = attributeOf(2, 0);
constexpr std::uint16_t player = 4;
// As long as the dashes the page draws; firstColumn and secondColumn trim blanks, so a separator
// of another length would not match.
const std::string separator(29, '-');

// Text of blanks alone becomes empty: find_last_not_of then returns npos, and npos + 1 wraps to 0,
// so everything is erased.
std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Stocked type n holds n items; hull slot n of the player holds hull 10 + n.
struct Stock {
  // Counts of stocked types, not of items. stockUp doesn't check them, so none may exceed the size
  // of its storage array; the largest used here are 20, 9, 10 and 10.
  int hulls, engines, beams, torpedoes;
};

// Short names for the expected slots: "H3" is hull slot 3, "-" a separator.
std::string expectedText(const std::string& label) {
  if (label == "-") return separator;
  const std::string n = label.substr(1);
  switch (label[0]) {
    case 'H':
      return n + " Hull-" + std::to_string(10 + std::stoi(n));
    case 'E':
      return n + " Drive-" + n;
    case 'B':
      return n + " Beam-" + n;
    case 'T':
      return n + " Tube-" + n;
  }
  return "?";
}

// SetUp names all parts, addBase stocks a base, and draw runs the pages up to the storage. The two
// column readers then return one window row without trailing blanks, so an unused row reads as an
// empty string. The references depend on the fixture member declared before them.
struct StorageViewTest : ::testing::Test {
  ::quellmar::testing::ViewFixture fixture;
  TextScreen& screen = fixture.screen;
  ResultData& result = *fixture.result;
  ReferenceData& ref = *fixture.reference;
  std::uint16_t record = 1;

  void SetUp() override {
    result.turnInfo.player = player;
    ref.planetNames[22] = chars<20>("Kathra Deep");
    for (std::size_t h = 1; h <= hullCount; ++h) {
      ref.hullSpecs[h - 1].name = chars<30>("Hull-" + std::to_string(h));
    }
    for (std::size_t i = 0; i < hullSlotCount; ++i) {
      // Slot number and hull number differ on purpose: slot 1 holds hull 11. A page that took the
      // slot for the hull would show Hull-1 and fail.
      ref.trueHulls[player - 1][i] = static_cast<std::uint16_t>(11 + i);
    }
    for (std::size_t i = 1; i <= 10; ++i) {
      const std::string n = std::to_string(i);
      // The engine table may be shorter than the beam and torpedo tables, so this loop to 10 needs
      // the guard to stay inside it.
      if (i <= engineCount) ref.engineSpecs[i - 1].name = chars<20>("Drive-" + n);
      ref.beamSpecs[i - 1].name = chars<20>("Beam-" + n);
      ref.torpSpecs[i - 1].name = chars<20>("Tube-" + n);
    }
  }
  StarbaseRecord& addBase(const Stock& stock = {}) {
    StarbaseRecord& base = result.starbaseRecords[result.starbaseCount++];
    // Clears what an earlier round left. Tests that set starbaseCount back to 0 reuse the first
    // slot, and old stock would otherwise appear among the new entries.
    base = StarbaseRecord{};
    base.planetId = 23;
    base.owner = player;
    // Each kind's first entries, numbered 1, 2, ...
    const auto stockUp = [](auto& storage, int count) {
      for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        storage[i] = static_cast<std::uint16_t>(i + 1);
    };
    stockUp(base.hullStorage, stock.hulls);
    stockUp(base.engineStorage, stock.engines);
    stockUp(base.beamStorage, stock.beams);
    stockUp(base.torpedoStorage, stock.torpedoes);
    return base;
  }
  // As the browse loop gets there: frame, starbase page, then the storage over it.
  void draw() {
    // The storage page is drawn over a filled starbase page, so the blank rows the tests expect
    // also show that the old text is gone.
    drawSummaryFrame(fixture.context());
    record = fixture.clampedByTheLoop(section::starbases, record);
    showStarbaseView(fixture.context(), record);
    showStorageView(fixture.context(), record);
  }
  // Window row r of the first column (screen column 3) and of the second (column 42).
  std::string firstColumn(int row) { return trimmed(screenText(screen, 3, 12 + row, 39)); }
  // Window column 40 is screen column 42, because the window begins at column 3. From there 37
  // columns reach its right edge at 78.
  std::string secondColumn(int row) { return trimmed(screenText(screen, 42, 12 + row, 37)); }
};

TEST_F(StorageViewTest, EntriesSeparatorsAndTheLimitOfTwentyThree) {
  struct Case {
    const char* what;
    Stock stock;
    std::vector<std::string> first;   // window rows 2 to 12
    std::vector<std::string> second;  // window rows 1 to 12
  };
  // The heading takes window row 1, which leaves 11 slots in the first column and 12 in the
  // second, 23 in all; separators use slots too. One is placed after hulls, engines or beams if
  // the row differs from the row where that list began. Twelve hulls start on row 2 and end with
  // the next free row 2 of the other column, so they get none. In the last case 11 + 9 hulls, a
  // separator and two engines make 23.
  const Case cases[] = {
      {"nothing stored", {0, 0, 0, 0}, {}, {}},
      {"hulls only", {2, 0, 0, 0}, {"H1", "H2", "-"}, {}},
      {"an empty list adds no separator", {1, 0, 2, 0}, {"H1", "-", "B1", "B2", "-"}, {}},
      {"every list", {1, 1, 1, 1}, {"H1", "-", "E1", "-", "B1", "-", "T1"}, {}},
      {"torpedoes only: none after the last list", {0, 0, 0, 3}, {"T1", "T2", "T3"}, {}},
      {"twelve from the first column end on the row they began",
       {12, 1, 0, 0},
       {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "H11"},
       {"H12", "E1", "-"}},
      {"a list that crosses into the second column gets its separator",
       {1, 0, 10, 0},
       {"H1", "-", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9"},
       {"B10", "-"}},
      {"eleven fill the first column exactly",
       {11, 0, 1, 0},
       {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "H11"},
       {"-", "B1", "-"}},
      {"the 23rd is the last shown",
       {20, 9, 10, 10},
       {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "H11"},
       {"H12", "H13", "H14", "H15", "H16", "H17", "H18", "H19", "H20", "-", "E1", "E2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Makes the next base record 1 again, the record that draw shows in this loop.
    result.starbaseCount = 0;
    addBase(c.stock);
    draw();
    EXPECT_EQ(firstColumn(1), "Starbase storage:");
    for (int row = 2; row <= 12; ++row) {
      const std::size_t k = static_cast<std::size_t>(row - 2);
      // Rows beyond the expected list must be empty, so surplus entries or separators are caught
      // as well.
      const std::string want = k < c.first.size() ? expectedText(c.first[k]) : "";
      EXPECT_EQ(firstColumn(row), want) << "first column, row " << row;
    }
    for (int row = 1; row <= 12; ++row) {
      const std::size_t k = static_cast<std::size_t>(row - 1);
      const std::string want = k < c.second.size() ? expectedText(c.second[k]) : "";
      EXPECT_EQ(secondColumn(row), want) << "second column, row " << row;
    }
    EXPECT_EQ(attributesOf(screen, 3, 13, 76), std::string(76, green));
    EXPECT_EQ(screen.window, (TextWindow{3, 13, 78, 24}));
    EXPECT_EQ(screenText(screen, 35, 7, 20), "Kathra Deep         ");
  }
}

TEST_F(StorageViewTest, PlaceStorageEntryFollowsItsLayoutState) {
  drawSummaryFrame(fixture.context());
  setWindow(screen, 3, 13, 78, 24);
  // The caller prepares window and cursor; a fresh StorageLayout stands for this same place,
  // column 1 and row 2, below the heading.
  moveCursor(screen, 1, 2);
  StorageLayout layout;
  struct Step {
    std::uint16_t column, row;  // after the entry
  };
  std::vector<Step> steps;
  // Two more than fit. steps[k] is the state after entry k + 1, so steps[10] belongs to the 11th
  // entry.
  for (int k = 0; k < 25; ++k) {
    placeStorageEntry(screen, layout, "x" + std::to_string(k + 1));
    steps.push_back({layout.column, layout.row});
  }
  EXPECT_EQ(steps[0].column, 1);
  EXPECT_EQ(steps[0].row, 3);
  EXPECT_EQ(steps[10].column, 40);  // the 11th fills the first column
  EXPECT_EQ(steps[10].row, 1);
  EXPECT_EQ(steps[22].column, 40);  // the 23rd fills the second
  // Row 13 lies below the 12 rows of the window and means that both columns are full.
  EXPECT_EQ(steps[22].row, 13);
  EXPECT_EQ(steps[24].row, 13);  // and nothing moves after it
  // Placing entries leaves this at its starting value; it changes only outside placeStorageEntry.
  EXPECT_EQ(layout.rowAtSeparator, 2);
  // x23 is still on the last row, so x24 and x25 were dropped without overwriting it.
  EXPECT_EQ(trimmed(screenText(screen, 42, 24, 37)), "x23");
  EXPECT_EQ(trimmed(screenText(screen, 42, 13, 37)), "x12");
  EXPECT_EQ(trimmed(screenText(screen, 3, 24, 39)), "x11");
}

TEST_F(StorageViewTest, WideEntriesFitTheirColumns) {
  StarbaseRecord& base = addBase();
  // Index 10 is hull 11, which the player has in slot 1. With a five-digit count the entry takes 5
  // + 1 + 30 = 36 columns, within the 39 of the first column.
  ref.hullSpecs[10].name = chars<30>("Abcdefghijklmnopqrstuvwxyz0123");
  base.hullStorage[0] = 65535;
  // Eleven more hulls make twelve entries. The last, slot 12 with hull 22, must open the second
  // column; had the wide entry wrapped, the rows after it would have shifted.
  for (std::size_t i = 1; i < 12; ++i) base.hullStorage[i] = 1;
  draw();
  EXPECT_EQ(screenText(screen, 3, 14, 36), "65535 Abcdefghijklmnopqrstuvwxyz0123");
  EXPECT_EQ(secondColumn(1), "1 Hull-22");
}

TEST_F(StorageViewTest, HullsComeFromTheSlotsOfThePlayerOfTheTurn) {
  StarbaseRecord& base = addBase({3, 0, 0, 0});
  base.owner = 7;  // not the owner's row
  // Would appear as Hull-99 if the page took the hull row of the base's owner, race 7, instead of
  // that of player 4.
  ref.trueHulls[6][0] = 99;
  // 105 is the highest hull number with a name, so this slot and the next stand on either side of
  // the limit.
  ref.trueHulls[player - 1][1] = 105;
  ref.trueHulls[player - 1][2] = 106;  // no such hull
  ref.trueHulls[player - 1][0] = 0;
  draw();
  EXPECT_EQ(firstColumn(2), "1 ?0");
  // Two characters for the count and 30 for the name field: the marker is filled to the length of
  // a hull name.
  EXPECT_EQ(screenText(screen, 3, 14, 32), "1 ?0" + std::string(28, ' '));  // marker padded
  EXPECT_EQ(firstColumn(3), "2 Hull-105");
  EXPECT_EQ(firstColumn(4), "3 ?106");
  EXPECT_EQ(firstColumn(5), separator);
}

TEST_F(StorageViewTest, AnUnknownPlayerGivesMarkersAndStillShowsTheCounts) {
  // Races run from 1 to 11, so these players have no row of hull slots. Their slots count as hull
  // 0 and give ?0. Engine names don't depend on the player and appear as usual.
  for (std::uint16_t unknown : std::to_array<std::uint16_t>({0, 12, 65535})) {
    result.turnInfo.player = unknown;
    result.starbaseCount = 0;
    addBase({2, 1, 0, 0});
    draw();
    EXPECT_EQ(firstColumn(2), "1 ?0") << unknown;
    EXPECT_EQ(firstColumn(3), "2 ?0") << unknown;
    EXPECT_EQ(firstColumn(4), separator) << unknown;
    EXPECT_EQ(firstColumn(5), "1 Drive-1") << unknown;
  }
}

TEST_F(StorageViewTest, RecordNumberComesDownToTheLastBase) {
  addBase({1, 0, 0, 0});
  // The two bases hold different kinds, so the first entry tells them apart: Tube-1 for the second
  // base, Hull-11 for the first.
  addBase({0, 0, 0, 2}).planetId = 88;
  ref.planetNames[87] = chars<20>("Dorin Hollow");
  record = 32767;
  draw();
  EXPECT_EQ(record, 2);
  EXPECT_EQ(screenText(screen, 35, 7, 20), "Dorin Hollow        ");
  EXPECT_EQ(firstColumn(2), "1 Tube-1");
}

}  // namespace
}  // namespace quellmar
