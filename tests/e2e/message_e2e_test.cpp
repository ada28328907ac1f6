// The real binary in a real terminal (tmux) on the demo game: a long message paged
// through, the combat recordings and the score pages. After every key the same
// key goes to the browse loop drawing into a page model, and the terminal must
// show exactly that page, glyph by glyph and colour by colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/code_page.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/terminal_session.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

std::string utf8(char32_t code) {
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

// The differences between the page and the terminal, one line per cell, at most
// a few: empty when the terminal shows the page.
std::string differences(const TextScreen& page, const CapturedScreen& shown) {
  std::string report;
  int count = 0;
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& cell = cellAt(page, column, row);
      // A capture ends a row at its last written cell: the cells the terminal
      // cleared after it are blank, in colours the capture does not tell.
      const auto& cells = shown.rows.at(static_cast<std::size_t>(row - 1));
      const std::string glyph = utf8(unicodeGlyph(cell.character));
      if (static_cast<std::size_t>(column) > cells.size() && glyph == " ") continue;
      const CapturedCell seen = static_cast<std::size_t>(column) <= cells.size()
                                    ? cells[static_cast<std::size_t>(column - 1)]
                                    : CapturedCell{};
      // The terminal's default colours are the page's light grey on black.
      const int foreground = seen.foreground < 0 ? 7 : seen.foreground;
      const int background = seen.background < 0 ? 0 : seen.background;
      if (glyph == seen.glyph && (cell.attribute & 0x7F) == foreground + 16 * background) continue;
      if (++count > 5) return report + "...\n";
      report += "column " + std::to_string(column) + ", row " + std::to_string(row) + ": page '" +
                glyph + "' " + std::to_string(cell.attribute) + ", terminal '" + seen.glyph + "' " +
                std::to_string(foreground + 16 * background) + "\n";
    }
  }
  return report;
}

struct Step {
  const char* key;  // tmux key name
  std::uint8_t scanCode;
  const char* shows;  // a text the terminal shows once the step's pass is drawn
};

struct MessageBrowse : ::testing::Test {
  std::string directory = makeScratchDirectory("quellmar-messages-e2e");
  TerminalSession session;
  ViewFixture model;
  BrowseState state;
  BrowsePages pages;

  void SetUp() override {
    ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(directory)), 0);
    builder::DemoGame demo = builder::makeDemoGame();
    model.result = std::move(demo.result);
    model.reference = std::move(demo.reference);
    model.settings.rstFileName = "turn1.rst";
    SessionOptions options;
    options.command = shellQuoted(QUELLMAR_BINARY) + " turn1.rst; exec sleep 600";
    options.directory = directory;
    ASSERT_TRUE(startSession(session, options));
    ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
    drawSummaryFrame(model.context());
    drawBrowsePass(model.context(), state, pages, model.keyboard.keyWaiting);
  }
  void TearDown() override { runShellCommand("rm -rf " + shellQuoted(directory)); }

  // The key to both; true when the terminal then shows the page model.
  void press(const Step& step) {
    sendKeys(session, {step.key});
    model.keys.pressScan(step.scanCode);
    ASSERT_TRUE(takeBrowseKey(model.context(), state, pages, model.keyboard));
    drawBrowsePass(model.context(), state, pages, model.keyboard.keyWaiting);
    ASSERT_TRUE(waitForText(session, step.shows)) << step.key << " " << step.shows << "\n"
                                                  << captureText(session);
    waitUntilSettled(session);
    EXPECT_EQ(differences(model.screen, captureScreen(session)), "")
        << "after " << step.key << " (" << step.shows << ")\n"
        << captureText(session);
  }
};

constexpr std::uint8_t down = 80, right = 77, pageDown = 81, pageUp = 73;

TEST_F(MessageBrowse, ALongMessagePagedThroughThenCombatAndScores) {
  const std::vector<Step> toMessages = {
      {"Down", down, "[Esc]"},
      {"Down", down, "[Esc]"},
      {"Down", down, "[Esc]"},
      {"Down", down, "Message #1"},
  };
  for (const Step& step : toMessages) press(step);
  for (int n = 2; n <= 9; ++n) press({"Right", right, ("Message #" + std::to_string(n)).c_str()});
  // Message 9 has 31 lines: every page from 0 to 10 shows a different part of it.
  ASSERT_NE(captureText(session).find("Long range scan log"), std::string::npos);
  for (int page = 1; page <= 10; ++page) {
    const std::string line = "Line " + std::to_string(page + 10) + " of the long report";
    press({"PageDown", pageDown, line.c_str()});
  }
  EXPECT_EQ(state.cursor.messagePage, 10);
  // Page 10: lines 10 to 21 between the edges of the box, no border.
  const std::string lastPage = captureText(session);
  EXPECT_NE(lastPage.find("\n                  │ Line 9 of the long report"), std::string::npos)
      << lastPage;
  EXPECT_NE(lastPage.find("\n                  │ Line 20 of the long report (cont.)"),
            std::string::npos)
      << lastPage;
  EXPECT_EQ(lastPage.find("└"), std::string::npos) << lastPage;
  // The page goes on past 10, a line at a time, until the bottom border stands on
  // the last row; then it stops.
  for (int page = 11; page <= 19; ++page) {
    const std::string line = "Line " + std::to_string(page + 10) + " of the long report";
    press({"PageDown", pageDown, line.c_str()});
  }
  press({"PageDown", pageDown, "└"});
  press({"PageDown", pageDown, "└"});
  EXPECT_EQ(state.cursor.messagePage, 20);
  EXPECT_NE(captureText(session).find("│ Line 29 of the long report"), std::string::npos);
  // Beyond 10 the page comes down to the last page of the next, shorter message.
  press({"Right", right, "Message #10"});
  press({"PageUp", pageUp, "Message #10"});
  ASSERT_EQ(state.cursor.messagePage, 9);

  press({"Down", down, "Battle #1"});
  for (const char* shows : {"Battle #2", "Battle #3", "stale battle", "Battle #5"}) {
    press({"Right", right, shows});
  }
  EXPECT_NE(captureText(session).find("Random Seed: 65535"), std::string::npos);

  press({"Down", down, "sorted by race id"});
  press({"Right", right, "sorted by score"});
  press({"Right", right, "ptScores"});
  press({"Right", right, "(wihtout mines)"});
}

// The combat page ends its window at column 78; a message line of 60 characters,
// shown right after it, still reaches column 80, and the combat page shown again
// keeps nothing of it in columns 79 and 80.
TEST(MessageAfterCombat, AFullLineReachesColumn80AndLeavesNothingBehind) {
  std::string line60;
  for (int k = 1; k <= 60; ++k) line60 += static_cast<char>('0' + k % 10);
  builder::DemoGame game = builder::makeDemoGame();
  builder::setMessageText(game.result->messageEntries[0],
                          builder::encodeMessageText(line60 + "\nsecond line\n"));
  const std::string directory = makeScratchDirectory("quellmar-message-after-combat");
  builder::writeGameDirectory(directory, *game.result, *game.reference, game.layout);
  TerminalSession session;
  SessionOptions options;
  options.command = shellQuoted(QUELLMAR_BINARY) + " turn1.rst; exec sleep 600";
  options.directory = directory;
  ASSERT_TRUE(startSession(session, options));
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);

  sendKeys(session, {"Down", "Down", "Down", "Down", "Down"});
  ASSERT_TRUE(waitForText(session, "Battle #1")) << captureText(session);
  sendKeys(session, {"Up"});
  ASSERT_TRUE(waitForText(session, "Message #1")) << captureText(session);
  waitUntilSettled(session);
  // Character m of a line stands at column 20 + m: 43 to 60 in columns 63 to 80.
  EXPECT_EQ(cellsText(captureScreen(session), 63, 14, 18), line60.substr(42))
      << captureText(session);

  sendKeys(session, {"Down"});
  ASSERT_TRUE(waitForText(session, "Battle #1")) << captureText(session);
  waitUntilSettled(session);
  const CapturedScreen combat = captureScreen(session);
  for (int row = 13; row <= 24; ++row) {
    EXPECT_EQ(cellsText(combat, 79, row, 2), "  ") << "row " << row << "\n" << captureText(session);
  }
  runShellCommand("rm -rf " + shellQuoted(directory));
}

}  // namespace
}  // namespace quellmar
