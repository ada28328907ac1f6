// The help page on the whole terminal: every line of the key list on show, in its
// fields, columns added as the list outgrows one, and screenfuls as it outgrows
// the columns.
#include "views/help_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/grid_text.hpp"
#include "shell/key_reference.hpp"

namespace quellmar {
namespace {

std::string gridText(const CellGrid& grid, int column, int row, int width) {
  return gridRowText(grid, row).substr(static_cast<std::size_t>(column - 1),
                                       static_cast<std::size_t>(width));
}

std::string pageText(const CellGrid& grid) {
  std::string page;
  for (int row = 1; row <= grid.size.height; ++row) page += gridRowText(grid, row) + "\n";
  return page;
}

TEST(HelpPage, EveryLineOfTheKeyListIsShownInItsFields) {
  const std::vector<HelpLine> lines = helpLines();
  const std::size_t pages = helpPageCount(GridSize{80, 25}, lines);
  std::string shownPages;
  for (std::size_t page = 0; page < pages; ++page) {
    CellGrid grid;
    resetGrid(grid, GridSize{80, 25});
    drawHelpPage(grid, lines, page);
    shownPages += pageText(grid);
  }
  for (const HelpLine& line : lines) {
    EXPECT_LE(line.keys.size(), line.what.empty() ? helpKeysWidth + helpWhatWidth : helpKeysWidth)
        << line.keys;
    EXPECT_LE(line.what.size(), helpWhatWidth) << line.keys;
    // The key field padded to its width, then what it does: both in one row.
    std::string shown = std::string(line.keys);
    if (!line.what.empty()) {
      shown.resize(helpKeysWidth, ' ');
      shown += line.what;
    }
    EXPECT_NE(shownPages.find(shown), std::string::npos) << "not on the pages: " << shown << "\n"
                                                         << shownPages;
  }
  CellGrid grid;
  resetGrid(grid, GridSize{80, 25});
  drawHelpPage(grid, lines);
  // A heading light green; keys white, what they do green, on black.
  EXPECT_EQ(gridText(grid, 3, 2, 13), "Summary frame");
  EXPECT_EQ(gridCell(grid, 3, 2).attribute, attributeOf(10, 0));
  EXPECT_EQ(gridText(grid, 4, 3, 12), "\x18 \x19  k j   t");
  EXPECT_EQ(gridCell(grid, 4, 3).attribute, attributeOf(15, 0));
  EXPECT_EQ(gridCell(grid, 15, 3).attribute, attributeOf(2, 0));
  // The first row and the two left columns stay blank, and the last row but for
  // the screenful's number when there are several.
  EXPECT_EQ(gridRowText(grid, 1), std::string(80, ' '));
  const std::string pageMark = "Page 1 of " + std::to_string(pages) + ": PgUp PgDn";
  EXPECT_EQ(gridRowText(grid, 25), pages == 1
                                       ? std::string(80, ' ')
                                       : "  " + pageMark + std::string(78 - pageMark.size(), ' '));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(gridText(grid, 1, row, 2), "  ") << row;
}

TEST(HelpPage, TheListNamesEveryKeyOfTheFrame) {
  std::string keys;
  for (const HelpLine& line : helpLines()) keys += std::string(line.keys) + " ";
  for (const char* key :
       {"\x18", "\x19", "\x1B",   "\x1A",  "Home",      "End", "PgUp", "PgDn", "S",
        "/",    "n",    "N",      "?",     "F1",        "Esc", "q",    "h",    "j",
        "k",    "l",    "Ctrl-C", "Enter", "Backspace", "C",   "c",    "+",    "-"}) {
    EXPECT_NE(keys.find(key), std::string::npos) << key;
  }
}

// A longer list goes on in the next column, a heading never alone at a column's
// foot, as far as the terminal is wide.
TEST(HelpPage, ALongListGoesOnInColumnsAsWideAsTheTerminal) {
  std::vector<std::string> names;
  for (int k = 1; k <= 60; ++k) names.push_back("key " + std::to_string(k));
  std::vector<HelpLine> lines;
  for (int k = 0; k < 60; ++k) {
    if (k == 22) lines.push_back({"Heading", ""});  // would fall on row 24, the foot
    lines.push_back({names[static_cast<std::size_t>(k)], "does"});
  }
  struct Case {
    int width;
    const char* lastShown;
  };
  for (const Case& c : {Case{80, "key 44"}, Case{120, "key 60"}}) {
    CellGrid grid;
    resetGrid(grid, GridSize{c.width, 25});
    drawHelpPage(grid, lines);
    EXPECT_EQ(gridText(grid, 4, 23, 6), "key 22") << c.width;
    EXPECT_EQ(gridText(grid, 3, 24, 7), "       ") << c.width;
    EXPECT_EQ(gridText(grid, 42, 2, 7), "Heading") << c.width;
    EXPECT_EQ(gridText(grid, 43, 3, 6), "key 23") << c.width;
    const std::string page = pageText(grid);
    EXPECT_NE(page.find(c.lastShown), std::string::npos) << c.width;
    EXPECT_EQ(page.find(c.width == 80 ? "key 45" : "key 61"), std::string::npos) << c.width;
  }
}

// What the columns do not hold goes on in the next screenful, from the first
// column; the last row says which is shown, and one asked beyond the last shows
// the last. A list that fits has one screenful and no such row.
TEST(HelpPage, WhatTheColumnsDoNotHoldGoesOnInTheNextScreenful) {
  std::vector<std::string> names;
  for (int k = 1; k <= 60; ++k) names.push_back("key " + std::to_string(k));
  std::vector<HelpLine> lines;
  for (const std::string& name : names) lines.push_back({name, "does"});
  EXPECT_EQ(helpPageCount(GridSize{80, 25}, lines), 2u);
  EXPECT_EQ(helpPageCount(GridSize{120, 25}, lines), 1u);
  EXPECT_EQ(helpPageCount(GridSize{80, 40}, lines), 1u);
  EXPECT_EQ(helpPageCount(GridSize{80, 25}, std::span(lines).first(46)), 1u);
  EXPECT_EQ(helpPageCount(GridSize{80, 25}, std::span(lines).first(47)), 2u);
  for (const std::size_t asked : {std::size_t{1}, std::size_t{5}}) {
    CellGrid grid;
    resetGrid(grid, GridSize{80, 25});
    drawHelpPage(grid, lines, asked);
    EXPECT_EQ(gridText(grid, 4, 2, 6), "key 47") << asked;
    EXPECT_EQ(gridText(grid, 4, 15, 6), "key 60") << asked;
    EXPECT_EQ(gridText(grid, 4, 16, 6), "      ") << asked;
    EXPECT_EQ(gridText(grid, 42, 2, 10), std::string(10, ' ')) << asked;
    EXPECT_EQ(gridText(grid, 3, 25, 23), "Page 2 of 2: PgUp PgDn ") << asked;
    EXPECT_EQ(gridCell(grid, 3, 25).attribute, attributeOf(10, 0)) << asked;
  }
  CellGrid wide;
  resetGrid(wide, GridSize{120, 25});
  drawHelpPage(wide, lines);
  EXPECT_EQ(gridRowText(wide, 25), std::string(120, ' '));
}

}  // namespace
}  // namespace quellmar
