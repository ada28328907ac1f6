// Names and texts from a file are shown, never obeyed: a turn whose every name and
// message holds escape sequences and control bytes draws their glyphs in their
// cells, and not one of those bytes reaches the terminal.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/exit_harness.hpp"
#include "e2e/pty_run.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::testing {
namespace {

// Clear screen, an OSC title, bell, backspace, delete and the one-byte CSI, then a NUL
// (which ends a trimmed name); the short form fits the 12 characters of an adjective.
const std::string hostileText = std::string("<\x1b[2J\x1b]0;pwn\x07\x08\x7f\x9b>") + '\0';
const std::string hostileShort = std::string("<\x1b[2J\x07\x08\x7f\x9b>") + '\0';
// Their code page 437 glyphs as the screen shows them.
constexpr std::string_view hostileGlyphs = "<←[2J←]0;pwn•◘⌂¢>";
constexpr std::string_view hostileShortGlyphs = "<←[2J•◘⌂¢>";

void writeHostileGame(const std::string& directory) {
  using builder::chars;
  builder::DemoGame game = builder::makeDemoGame();
  ReferenceData& reference = *game.reference;
  for (auto& name : reference.planetNames) name = chars<20>(hostileText);
  for (auto& name : reference.raceShortNames) name = chars<20>(hostileText);
  for (auto& name : reference.raceAdjectives) name = chars<12>(hostileShort);
  for (auto& hull : reference.hullSpecs) hull.name = chars<30>(hostileText);
  for (auto& beam : reference.beamSpecs) beam.name = chars<20>(hostileText);
  for (auto& torpedo : reference.torpSpecs) torpedo.name = chars<20>(hostileText);
  for (auto& engine : reference.engineSpecs) engine.name = chars<20>(hostileText);
  ResultData& result = *game.result;
  for (auto& ship : result.shipRecords) ship.name = chars<20>(hostileText);
  for (auto& target : result.targetRecords) target.name = chars<20>(hostileText);
  for (auto& combat : result.combatRecords)
    for (auto& side : combat.sides) side.name = chars<20>(hostileText);
  for (std::size_t m = 0; m < result.messageCount; ++m)
    builder::setMessageText(result.messageEntries[m],
                            builder::encodeMessageText(hostileText + "\nsecond line\n"));
  builder::writeGameDirectory(directory, result, reference, game.layout);
}

// The glyphs of a row from a column, as many as `glyphs` has.
std::string glyphsAt(const CapturedScreen& screen, int column, int row, std::string_view glyphs) {
  std::string text;
  if (row < 1 || row > static_cast<int>(screen.rows.size())) return text;
  const auto& cells = screen.rows[static_cast<std::size_t>(row - 1)];
  for (std::size_t c = static_cast<std::size_t>(column - 1);
       c < cells.size() && text.size() < glyphs.size(); ++c)
    text += cells[c].glyph;
  return text;
}

TEST(UntrustedBytes, EverySectionShowsTheGlyphsOfControlBytes) {
  ScratchDirectory game(makeScratchDirectory("quellmar-hostile"));
  writeHostileGame(game.path);
  TerminalSession session;
  ASSERT_TRUE(startSession(session, wrappedRun(game.path, "turn1.rst")));
  ASSERT_TRUE(waitForText(session, "[Esc] Exit"));
  const std::string titleBefore = paneValue(session, "#{pane_title}");

  struct Step {
    const char* section;
    std::vector<std::string> keys;
    std::string_view glyphs;
    int column, row;  // where the glyphs start, or 0: anywhere in the view window
  };
  const Step steps[] = {
      {"player line", {}, hostileGlyphs, 11, 3},
      {"ship name", {}, hostileGlyphs, 35, 7},
      {"ships", {}, hostileGlyphs, 0, 0},
      {"planets", {"Down"}, hostileGlyphs, 0, 0},
      {"starbases", {"Down"}, hostileGlyphs, 0, 0},
      {"storage", {"S"}, hostileGlyphs, 0, 0},
      {"targets", {"Down"}, hostileGlyphs, 35, 7},
      {"messages", {"Down"}, hostileGlyphs, 21, 14},
      {"combat", {"Down"}, hostileGlyphs, 0, 0},
      {"combat adjective", {}, hostileShortGlyphs, 0, 0},
      {"scores", {"Down"}, hostileGlyphs, 0, 0},
      {"star chart", {"C"}, hostileGlyphs, 0, 0},
      {"scores again", {"q"}, hostileGlyphs, 0, 0},
  };
  for (const Step& step : steps) {
    sendKeys(session, step.keys);
    const std::string text = waitUntilSettled(session);
    if (step.column == 0) {
      EXPECT_NE(text.find(step.glyphs), std::string::npos) << step.section << ":\n" << text;
    } else {
      EXPECT_EQ(glyphsAt(captureScreen(session), step.column, step.row, step.glyphs), step.glyphs)
          << step.section << ":\n"
          << text;
    }
  }
  EXPECT_EQ(paneValue(session, "#{pane_title}"), titleBefore);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

// Every code point of the output, or a failure at the first byte that is no UTF-8.
std::vector<char32_t> codePoints(std::string_view bytes) {
  std::vector<char32_t> points;
  for (std::size_t k = 0; k < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[k]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t point = length == 1 ? lead : static_cast<char32_t>(lead & (0x7Fu >> length));
    bool valid = (lead < 0x80 || lead >= 0xC2) && k + length <= bytes.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[k + i]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    EXPECT_TRUE(valid) << "no UTF-8 at output byte " << k;
    if (!valid) return points;
    points.push_back(point);
    k += length;
  }
  return points;
}

TEST(UntrustedBytes, NoControlByteFromTheFilesReachesTheTerminal) {
  ScratchDirectory game(makeScratchDirectory("quellmar-hostile-pty"));
  writeHostileGame(game.path);
  PtyRun run;
  startOnPty(run, game.path);
  ASSERT_GT(run.pid, 0);
  ASSERT_TRUE(readUntilQuiet(run));
  // Every section, the storage page, a second message page and the star chart
  // (moved and closed), one key at a time.
  for (std::string_view key : {"\x1bOB", "\x1bOB", "S", "\x1bOB", "\x1bOB", "\x1b[6~", "\x1bOB",
                               "\x1bOB", "\x1bOA", "C", "\x1bOC", "q"}) {
    type(run, key);
    ASSERT_TRUE(readUntilQuiet(run));
  }
  type(run, "\x1b");
  const int status = waitForEnd(run);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  const std::string& out = run.output;
  ASSERT_NE(out.find("←]0;pwn•◘⌂¢"), std::string::npos) << "the hostile names were not drawn";
  for (char32_t point : codePoints(out)) {
    EXPECT_FALSE(point >= 0x80 && point <= 0x9F) << "C1 control " << static_cast<int>(point);
    EXPECT_NE(point, U'\x7f');
    EXPECT_NE(point, U'\0');
    EXPECT_NE(point, U'\a');
    EXPECT_NE(point, U'\b');
  }
  EXPECT_EQ(out.find("\x1b]"), std::string::npos) << "an OSC sequence was written";
  // The terminal's own clear is "ESC [ H ESC [ 2 J"; the file's stands after '<'.
  for (std::size_t at = out.find("\x1b[2J"); at != std::string::npos;
       at = out.find("\x1b[2J", at + 1))
    EXPECT_TRUE(at >= 3 && out.compare(at - 3, 3, "\x1b[H") == 0) << "a bare clear at byte " << at;
}

}  // namespace
}  // namespace quellmar::testing
