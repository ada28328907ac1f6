// The help page in the view window: every line of the key list on show, in its
// fields, and nothing outside the window.
#include "views/help_page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "shell/summary_frame.hpp"
#include "support/screen_reading.hpp"
#include "support/view_fixture.hpp"

namespace quellmar {
namespace {

using testing::attributesOf;

TEST(HelpPage, EveryLineOfTheKeyListIsShownInItsFields) {
  ::quellmar::testing::ViewFixture fixture;
  drawSummaryFrame(fixture.context());
  const TextPage frame = fixture.screen.page;
  drawHelpPage(fixture.screen);
  const TextScreen& screen = fixture.screen;

  std::string page;
  for (int row = 13; row <= 24; ++row) page += screenRow(screen, row) + "\n";
  for (const HelpLine& line : helpLines()) {
    EXPECT_LE(line.keys.size(), line.what.empty() ? helpKeysWidth + helpWhatWidth : helpKeysWidth)
        << line.keys;
    EXPECT_LE(line.what.size(), helpWhatWidth) << line.keys;
    // The key field padded to its width, then what it does: both in one row.
    std::string shown = std::string(line.keys);
    if (!line.what.empty()) {
      shown.resize(helpKeysWidth, ' ');
      shown += line.what;
    }
    EXPECT_NE(page.find(shown), std::string::npos) << "not on the page: " << shown << "\n" << page;
  }
  // Keys white, what they do green, on black.
  EXPECT_EQ(screenText(screen, 4, 14, 12), "\x18 \x19  k j   t");
  EXPECT_EQ(attributesOf(screen, 4, 14, 1), std::string(1, attributeOf(15, 0)));
  EXPECT_EQ(attributesOf(screen, 15, 14, 3), std::string(3, attributeOf(2, 0)));
  // Rows 1 to 12 and the status row are the frame's.
  for (int row : {1, 3, 5, 7, 12, 25}) {
    EXPECT_EQ(screenRow(screen, row), screenRow(TextScreen{frame}, row)) << "row " << row;
  }
  for (int row = 13; row <= 24; ++row) EXPECT_EQ(screenText(screen, 1, row, 2), "  ");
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

}  // namespace
}  // namespace quellmar
