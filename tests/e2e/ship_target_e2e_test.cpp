// The Ships and Targets pages of the real binary in a real terminal (tmux), on the
// demo game: every ship and every target is compared, cell by cell in glyphs and
// colours, with the same turn loaded by the same start-up and drawn into the page
// model, the star chart searches included.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "rules/code_page.hpp"
#include "shell/browse_loop.hpp"
#include "shell/startup.hpp"
#include "shell/summary_frame.hpp"
#include "support/game_directory.hpp"
#include "support/terminal_session.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

std::string utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

std::string glyphOf(std::uint8_t code) {
  return code == 0 || code == ' ' ? std::string(" ") : utf8(unicodeGlyph(code));
}

// The differences between what the terminal shows and the page model: every glyph,
// and the colours of every cell that shows one (a blank at a row's end is not
// captured with its colours). Light grey on black is the terminal's default pair.
std::string differences(const CapturedScreen& shown, const TextScreen& expected) {
  std::ostringstream out;
  for (int row = 1; row <= screenRows; ++row) {
    std::string want;
    for (int column = 1; column <= screenColumns; ++column)
      want += glyphOf(cellAt(expected, column, row).character);
    std::string got = rowText(shown, row);
    while (!want.empty() && want.back() == ' ') want.pop_back();
    while (!got.empty() && got.back() == ' ') got.pop_back();
    if (want != got) out << "row " << row << ": shown [" << got << "] expected [" << want << "]\n";
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& cell = cellAt(expected, column, row);
      if (cell.character == ' ' || cell.character == 0) continue;
      const int attribute = attributeAt(shown, column, row);
      const int wanted = cell.attribute & 0x7F;
      if (attribute != wanted && !(wanted == 7 && attribute == -1)) {
        out << "row " << row << " column " << column << ": colours " << attribute << " expected "
            << wanted << "\n";
      }
    }
  }
  return out.str();
}

// The screen the binary should show after one browse pass with no key waiting.
struct ExpectedPages {
  std::unique_ptr<LoadedTurn> turn;
  TextScreen screen = browseScreen();  // as the program browses
  Keyboard keyboard;
  BrowseState state;
  BrowsePages pages;

  explicit ExpectedPages(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    turn = runStartup(arguments, out, err).turn;
    keyboard.keyWaiting = [] { return false; };
    if (turn != nullptr) drawSummaryFrame(context());
  }
  ViewContext context() {
    return ViewContext{turn->result, turn->reference, turn->settings, screen};
  }
  const TextScreen& page(int section, std::uint16_t record) {
    state.currentSection = section;
    currentRecord(state) = record;
    drawBrowsePass(context(), state, pages, keyboard.keyWaiting);
    return screen;
  }
};

// Polls until the terminal shows the page; the differences of the last look if not.
std::string waitForPage(const TerminalSession& session, const TextScreen& expected) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  std::string diff;
  do {
    diff = differences(captureScreen(session), expected);
    if (diff.empty()) return diff;
  } while (std::chrono::steady_clock::now() < deadline);
  return diff;
}

// A few things the player must see whatever the page model says: the damage colour,
// the point values' colours, the course texts.
void checkShipCells(const TerminalSession& session, const ShipRecord& ship, bool useXyplan) {
  const CapturedScreen shown = captureScreen(session);
  EXPECT_EQ(rowText(shown, 13).substr(0, 17), "  ID:            ") << ship.id;
  EXPECT_EQ(attributeAt(shown, 21, 17), ship.damage > 0 ? 12 : 2) << ship.id;
  EXPECT_EQ(attributeAt(shown, 3, 17), 2) << ship.id;
  EXPECT_EQ(rowText(shown, 25).substr(44, 9), "ptScore: ") << ship.id;
  EXPECT_EQ(rowText(shown, 25).substr(64, 6), "used: ") << ship.id;
  EXPECT_EQ(attributeAt(shown, 45, 25), 15 + 16 * 2) << ship.id;
  EXPECT_EQ(attributeAt(shown, 65, 25), 15 + 16 * 2) << ship.id;
  EXPECT_EQ(rowText(shown, 13).substr(59, 6), "Cargo:") << ship.id;
  const std::string line = rowText(shown, 21);
  if (useXyplan) {
    EXPECT_EQ(line.rfind("  Location:    (", 0), 0u) << line;
    EXPECT_EQ(rowText(shown, 22).find("...wait..."), std::string::npos) << ship.id;
  } else {
    const std::string course = "  Course:      (" + std::to_string(ship.x) + "," +
                               std::to_string(ship.y) + ") - (" +
                               std::to_string(ship.x + ship.destinationDx) + "," +
                               std::to_string(ship.y + ship.destinationDy) + ")";
    EXPECT_EQ(line.substr(0, course.size()), course);
  }
}

void checkTargetCells(const TerminalSession& session, const TargetRecord& target) {
  const CapturedScreen shown = captureScreen(session);
  const std::string course = target.course == unknownCourse
                                 ? "  Course:   unknown"
                                 : "  Course:   " + std::to_string(target.course) + "°";
  EXPECT_EQ(rowText(shown, 20).substr(0, course.size()), course) << target.id;
}

void walkShipsAndTargets(const std::vector<std::string>& arguments) {
  GameDirectory game;  // the current directory while the test runs
  ASSERT_EQ(
      runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(game.path.string())),
      0);
  ExpectedPages expected(arguments);
  ASSERT_NE(expected.turn, nullptr);
  const ResultData& result = expected.turn->result;
  ASSERT_GT(result.shipCount, 1);
  ASSERT_GT(result.targetCount, 1);

  std::string command = shellQuoted(QUELLMAR_BINARY);
  for (const std::string& argument : arguments) command += " " + shellQuoted(argument);
  TerminalSession session;
  ASSERT_TRUE(
      startSession(session, SessionOptions{command + "; exec sleep 600", game.path.string()}));

  for (std::uint16_t ship = 1; ship <= result.shipCount; ++ship) {
    if (ship > 1) sendKeys(session, {"Right"});
    ASSERT_EQ(waitForPage(session, expected.page(1, ship)), "") << "ship " << ship;
    checkShipCells(session, result.shipRecords[ship - 1], expected.turn->settings.useXyplan);
  }
  sendKeys(session, {"Down", "Down", "Down"});
  for (std::uint16_t target = 1; target <= result.targetCount; ++target) {
    if (target > 1) sendKeys(session, {"Right"});
    ASSERT_EQ(waitForPage(session, expected.page(4, target)), "") << "target " << target;
    checkTargetCells(session, result.targetRecords[target - 1]);
  }
  sendKeys(session, {"Escape"});
}

TEST(ShipTargetTerminal, EveryShipAndTargetWithTheStarChart) {
  walkShipsAndTargets({"turn1.rst"});
}

TEST(ShipTargetTerminal, EveryShipAndTargetWithoutTheStarChart) {
  walkShipsAndTargets({"turn1.rst", "ignore"});
}

}  // namespace
}  // namespace quellmar
