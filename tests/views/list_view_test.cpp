/*
 * Checks a scrolling, sortable list by drawing it into a cell grid and reading back text and
 * colour attributes. Each test builds a small table, opens it as a ListState on a given record,
 * changes that state through its fields or the list functions, and draws it. After a change of
 * sort or filter, reorderList runs before the next drawList; a new firstScrolled or highlight is
 * drawn directly. Cells are addressed as column then row, both from 1, with the header in row 1
 * and the status in the last row.
 */
#include "views/list_view.hpp"

#include <gtest/gtest.h>

#include <string>

#include "screen/grid_text.hpp"
#include "support/list_cells.hpp"

namespace quellmar {
namespace {

using testing::number;
using testing::text;

// Three ships and twelve columns of ten characters: more than 80 columns hold.
ListTable wideTable() {
  ListTable table;
  table.columns.push_back({"ID", "id"});
  table.columns.push_back({"Name", "name", false});
  for (int c = 2; c < 12; ++c) table.columns.push_back({"C", "x"});
  // The lower-case "alder" shows whether sorting ignores case: by plain character codes it would
  // come after Wren, not first.
  const char* names[] = {"Wren", "alder", "Birch"};
  for (std::uint16_t n = 1; n <= 3; ++n) {
    ListRow row{n, {number(n * 10), text(names[n - 1])}};
    // The value ends in its column's index, so the digits on the screen tell which columns were
    // drawn.
    for (int c = 2; c < 12; ++c) row.cells.push_back(number(1000000000 + c));
    table.rows.push_back(row);
  }
  return table;
}

CellGrid gridOf(int width, int height) {
  CellGrid grid;
  resetGrid(grid, {width, height});
  return grid;
}

TEST(ListView, HeaderRowsAndStatusWithTheBarOnTheFramesRecord) {
  const ListState state = openList(section::ships, wideTable(), 2);
  CellGrid grid = gridOf(80, 25);
  drawList(grid, state, nullptr);
  EXPECT_EQ(gridRowText(grid, 1).substr(0, 9), "ID\x1E Name ");
  EXPECT_EQ(gridRowText(grid, 2).substr(0, 9), " 10 Wren ");
  EXPECT_EQ(gridRowText(grid, 3).substr(0, 9), " 20 alder");
  // An attribute is the foreground plus 16 times the background: white (15) on blue (1) is 31.
  EXPECT_EQ(gridCell(grid, 1, 1).attribute, 15 + 16 * 1);  // header white on blue
  EXPECT_EQ(gridCell(grid, 1, 2).attribute, 7);            // a row light grey on black
  EXPECT_EQ(gridCell(grid, 1, 3).attribute, 15 + 16 * 4);  // the bar on record 2
  // The bar runs to the right edge, past the last column shown, which ends at 75.
  EXPECT_EQ(gridCell(grid, 80, 3).attribute, 15 + 16 * 4);
  EXPECT_EQ(gridRowText(grid, 25).substr(0, 16), " Ships: 3 of 3  ");
  EXPECT_EQ(highlightedRecord(state), 2);
}

TEST(ListView, ColumnsThatDoNotFitAreLeftOutAndScrollSideways) {
  ListState state = openList(section::ships, wideTable(), 1);
  CellGrid grid = gridOf(80, 25);
  drawList(grid, state, nullptr);
  // ID (3) and Name (5), then columns of 10 each with a blank: six fit in 80.
  const std::string row = gridRowText(grid, 2);
  // ID, blank, Name, blank take 3 + 1 + 5 + 1 = 10 characters, so column 2 starts at offset 10.
  // Six columns end at 10 + 6 * 11 - 1 = 75; a seventh would need 86, so the value ending in 8 is
  // absent.
  EXPECT_EQ(row.substr(10, 10), "1000000002");
  EXPECT_EQ(row.find("1000000008"), std::string::npos);
  // The index of the first column drawn after ID and Name, which stay in place.
  state.firstScrolled = 3;
  drawList(grid, state, nullptr);
  EXPECT_EQ(gridRowText(grid, 2).substr(0, 20), " 10 Wren  1000000003");

  CellGrid wide = gridOf(200, 60);
  drawList(wide, state, nullptr);
  EXPECT_NE(gridRowText(wide, 2).find("1000000011"), std::string::npos);
}

TEST(ListView, SortFilterAndTheHighlightFollowingItsRecord) {
  ListState state = openList(section::ships, wideTable(), 3);
  state.sortColumn = 1;
  reorderList(state);  // alder, Birch, Wren
  EXPECT_EQ(highlightedRecord(state), 3);
  // The highlight is an index into the rows as ordered, not a record number: Birch, record 3, is
  // now second.
  EXPECT_EQ(state.highlight, 1u);
  state.descending = true;
  state.filter = "E";  // Wren and alder
  reorderList(state);
  CellGrid grid = gridOf(80, 25);
  drawList(grid, state, nullptr);
  EXPECT_EQ(gridRowText(grid, 1).substr(0, 9), " ID Name\x1F");
  EXPECT_EQ(gridRowText(grid, 2).substr(0, 9), " 10 Wren ");
  EXPECT_EQ(gridRowText(grid, 3).substr(0, 9), " 20 alder");
  EXPECT_EQ(gridRowText(grid, 25).substr(0, 26), " Ships: 2 of 3  Filter: E ");
  // The highlight goes to the first row. Had it stayed at index 1, it would be on alder, record 2.
  EXPECT_EQ(highlightedRecord(state), 1);  // record 3 is filtered out

  const std::string typed = "bir";
  drawList(grid, state, &typed);
  EXPECT_EQ(gridRowText(grid, 25).substr(0, 13), " Filter: bir ");
}

TEST(ListView, TheStatusRowCutsTheFilterAndKeepsTheKeyHelp) {
  const std::string help = "/ filter  < > sort  r reverse  Enter show  Esc back";
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  struct Case {
    int width;
    std::string filter;
    std::string before;  // the row up to the key help
  };
  // The help takes 51 characters, the two blanks before it 2 and the count with its blanks 16, so
  // width 80 leaves 11 for the filter: "Filter: E" fits in 9, but the long one gets a slash, nine
  // letters and the cut mark. Width 117 leaves 48, just the label's 8 and the filter's 40.
  const Case cases[] = {
      {80, "E", " Ships: 2 of 3  Filter: E  "},
      {80, forty, " Ships: 0 of 3  /abcdefghi\xAF  "},  // too little room for the label
      {100, forty, " Ships: 0 of 3  Filter: abcdefghijklmnopqrstuv\xAF  "},
      {117, forty, " Ships: 0 of 3  Filter: " + forty + "  "},  // just room for it whole
  };
  for (const Case& c : cases) {
    ListState state = openList(section::ships, wideTable(), 1);
    state.filter = c.filter;
    reorderList(state);
    CellGrid grid = gridOf(c.width, 25);
    drawList(grid, state, nullptr);
    std::string expected = c.before + help;
    expected.resize(static_cast<std::size_t>(c.width), ' ');
    EXPECT_EQ(gridRowText(grid, 25), expected) << c.width << " " << c.filter;
  }
}

TEST(ListView, MovingStopsAtTheEndsAndScrollsToKeepTheBarShown) {
  ListTable table;
  table.columns = {{"ID", "id"}};
  for (std::uint16_t n = 1; n <= 100; ++n) table.rows.push_back({n, {number(n)}});
  ListState state = openList(section::ships, table, 1);
  moveHighlight(state, -1, 25);
  EXPECT_EQ(highlightedRecord(state), 1);
  // From index 0 to 23, one past the 23 rows that fit between header and status, so top moves by
  // one.
  moveHighlight(state, 23, 25);  // a screenful is 23 rows
  EXPECT_EQ(highlightedRecord(state), 24);
  EXPECT_EQ(state.top, 1u);
  moveHighlight(state, 1000, 25);
  EXPECT_EQ(highlightedRecord(state), 100);
  CellGrid grid = gridOf(80, 25);
  drawList(grid, state, nullptr);
  EXPECT_EQ(gridRowText(grid, 24).substr(0, 4), "100 ");
  EXPECT_EQ(gridCell(grid, 1, 24).attribute, 15 + 16 * 4);
}

TEST(ListView, WarningsAndChangesKeepTheirColours) {
  ListTable table;
  table.columns = {{"ID", "id"}, {"Mines", "mines"}};
  ListCell over = number(25);
  over.warning = true;
  table.rows.push_back({1, {number(1), over}});
  table.rows.push_back({2, {number(2), number(5)}});
  ListState state = openList(section::planets, table, 2);
  // Flags by row, then column. Both Mines cells count as changed, so the light red expected on
  // record 1 also shows that a warning outranks a change.
  state.changed = {{false, true}, {false, true}};
  CellGrid grid = gridOf(80, 25);
  drawList(grid, state, nullptr);
  EXPECT_EQ(gridCell(grid, 10, 2).attribute, 12);           // over its maximum: light red
  EXPECT_EQ(gridCell(grid, 10, 3).attribute, 14 + 16 * 4);  // changed, on the bar: yellow
  EXPECT_EQ(gridCell(grid, 1, 3).attribute, 15 + 16 * 4);
  // On the bar a warning keeps its black, so that light red can be read.
  state.highlight = 0;
  drawList(grid, state, nullptr);
  EXPECT_EQ(gridCell(grid, 10, 2).attribute, 12);
  EXPECT_EQ(gridCell(grid, 1, 2).attribute, 15 + 16 * 4);
}

}  // namespace
}  // namespace quellmar
