// The Planets and Starbases pages of the demo game in a real terminal (tmux): every
// planet, every base and every storage page, left with Right and with Esc. The same
// keys drive the browse loop into the page model, and the terminal must show that
// page cell for cell, in glyphs and colours.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "rules/code_page.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/terminal_session.hpp"
#include "support/view_fixture.hpp"
#include "turn_builder/demo_game.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The rows where the terminal differs from the page model, both versions; empty
// when they agree. The colours of a blank are only its background, and blanks
// at a row's end are not captured at all: the player sees neither.
std::string differences(const TextScreen& model, const CapturedScreen& shown) {
  std::string report;
  for (int row = 1; row <= screenRows; ++row) {
    std::string want;
    std::string got;
    bool same = true;
    const auto& cells = row <= static_cast<int>(shown.rows.size())
                            ? shown.rows[static_cast<std::size_t>(row - 1)]
                            : std::vector<CapturedCell>{};
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& cell = cellAt(model, column, row);
      const std::string glyph = utf8(unicodeGlyph(cell.character));
      const bool captured = column <= static_cast<int>(cells.size());
      const CapturedCell seen =
          captured ? cells[static_cast<std::size_t>(column - 1)] : CapturedCell{};
      want += glyph;
      got += seen.glyph;
      const int foreground = seen.foreground < 0 ? 7 : seen.foreground;
      const int background = seen.background < 0 ? 0 : seen.background;
      if (seen.glyph != glyph) same = false;
      if (captured && background != (cell.attribute >> 4 & 7)) same = false;
      if (glyph != " " && foreground != (cell.attribute & 15)) same = false;
    }
    if (!same) {
      report += "row " + std::to_string(row) + "\n  want |" + want + "|\n  got  |" + got + "|\n";
    }
  }
  return report;
}

// Polls until the terminal shows the model's page; the last differences if not.
std::string waitForPage(const TerminalSession& session, const TextScreen& model) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  std::string report;
  do {
    report = differences(model, captureScreen(session));
    if (report.empty()) return report;
    std::this_thread::sleep_for(20ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return report;
}

// The demo turn in the page model, browsed as the program browses it.
struct Model {
  ViewFixture fixture;
  BrowseState state;
  BrowsePages pages;

  Model() {
    builder::DemoGame demo = builder::makeDemoGame();
    fixture.result = std::move(demo.result);
    fixture.reference = std::move(demo.reference);
    fixture.settings.rstFileName = "turn1.rst";
    drawSummaryFrame(fixture.context());
    pass();
  }
  void pass() { drawBrowsePass(fixture.context(), state, pages, fixture.keyboard.keyWaiting); }
  bool take() { return takeBrowseKey(fixture.context(), state, pages, fixture.keyboard); }
  void press(std::initializer_list<std::uint8_t> key) { fixture.keys.press(key); }
  // A key that draws a new pass.
  void browse(std::initializer_list<std::uint8_t> key) {
    press(key);
    take();
    pass();
  }
  const TextScreen& page() const { return fixture.screen; }
};

struct PlanetStarbaseE2e : ::testing::Test {
  std::string directory = makeScratchDirectory("quellmar-planets-e2e");
  TerminalSession session;
  Model model;

  void SetUp() override {
    ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(directory)), 0);
    SessionOptions options;
    options.command =
        shellQuoted(QUELLMAR_BINARY) + " turn1.rst; echo \"[exit $?]\"; exec sleep 600";
    options.directory = directory;
    ASSERT_TRUE(startSession(session, options));
    ASSERT_TRUE(waitForText(session, "- Quellmar 1.0 -")) << captureText(session);
    ASSERT_EQ(waitForPage(session, model.page()), "");
  }
  void TearDown() override {
    endSession(session);
    runShellCommand("rm -rf " + shellQuoted(directory));
  }
  void send(const std::string& key) { sendKeys(session, {key}); }
};

constexpr std::uint8_t rightKey[] = {0, scan::right};

TEST_F(PlanetStarbaseE2e, EveryPlanetBaseAndStoragePageAsThePageModelDrawsIt) {
  const ResultData& result = *model.fixture.result;
  ASSERT_GE(result.planetCount, 2);
  ASSERT_GE(result.starbaseCount, 2);

  send("Down");
  model.browse({0, scan::down});
  ASSERT_EQ(waitForPage(session, model.page()), "") << "planet 1";
  EXPECT_NE(captureText(session).find("Friendly Code: "), std::string::npos);
  for (int n = 2; n <= result.planetCount; ++n) {
    send("Right");
    model.browse({rightKey[0], rightKey[1]});
    ASSERT_EQ(waitForPage(session, model.page()), "") << "planet " << n;
    const PlanetRecord& planet = result.planetRecords[static_cast<std::size_t>(n - 1)];
    if (std::string(planet.friendlyCode.data(), 3) == "NUK") {
      const CapturedScreen shown = captureScreen(session);
      EXPECT_EQ(rowText(shown, 15).substr(2, 18), "Friendly Code: NUK");
      EXPECT_EQ(attributeAt(shown, 3, 15), 2);
      EXPECT_EQ(attributeAt(shown, 18, 15), 4);  // red on black
    }
  }

  send("Down");
  model.browse({0, scan::down});
  ASSERT_EQ(waitForPage(session, model.page()), "") << "starbase 1";
  EXPECT_NE(captureText(session).find("[S] (Storage)"), std::string::npos);

  // Each storage page, left with Right to the next base; the last one with Esc.
  for (int n = 1; n <= result.starbaseCount; ++n) {
    const bool last = n == result.starbaseCount;
    send(n % 2 ? "S" : "s");
    model.press({static_cast<std::uint8_t>(n % 2 ? 'S' : 's')});
    if (last) {
      model.press({27});
    } else {
      model.press({rightKey[0], rightKey[1]});
    }
    model.take();  // opens the storage page, a key already waiting
    model.pass();
    ASSERT_EQ(waitForPage(session, model.page()), "") << "storage of base " << n;
    EXPECT_NE(captureText(session).find("Starbase storage:"), std::string::npos);
    if (last) break;

    send("Right");
    model.take();  // closes the storage page, then acts as a browse key
    model.pass();
    ASSERT_EQ(waitForPage(session, model.page()), "") << "starbase " << n + 1;
    EXPECT_EQ(model.state.cursor.recordNumber[2], n + 1);
  }

  send("Escape");
  ASSERT_TRUE(waitForText(session, "[exit 0]")) << captureText(session);
  EXPECT_EQ(captureText(session).find("Starbase storage:"), std::string::npos);
}

}  // namespace
}  // namespace quellmar
