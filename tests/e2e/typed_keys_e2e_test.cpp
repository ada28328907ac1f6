// Keys as terminals really send them, in the real binary in tmux: F1 in the forms
// a terminfo entry does not describe, bunched Escs, a pasted escape sequence on
// the find prompt, and a character beyond ASCII typed there; a bracketed paste
// while browsing and on the prompt.
#include <gtest/gtest.h>

#include <string>

#include "e2e/exit_harness.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

constexpr const char* helpText = "this page; others close it";

// The demo game with one ship's name holding é (0x82 in the code page).
std::string writeAccentedDemo() {
  const std::string directory = makeScratchDirectory("quellmar-keys-e2e");
  builder::DemoGame game = builder::makeDemoGame();
  game.result->shipRecords[2].name = builder::chars<20>("Cl\x82ment Star");
  builder::writeGameDirectory(directory, *game.result, *game.reference, game.layout);
  return directory;
}

struct TypedKeys : ::testing::Test {
  ScratchDirectory game{writeAccentedDemo()};
  TerminalSession session;

  void start(const char* term = "tmux-256color") {
    SessionOptions options = wrappedRun(game.path, "turn1.rst");
    options.environment = {"LANG=C.UTF-8", std::string("TERM=") + term};
    ASSERT_TRUE(startSession(session, options));
    ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);
    waitUntilSettled(session);
  }
  bool helpShown() { return captureText(session).find(helpText) != std::string::npos; }
};

TEST_F(TypedKeys, F1InTheVt220AndLinuxConsoleFormsOpensTheHelp) {
  start("xterm-256color");
  for (const char* f1 : {"\x1b[11~", "\x1b[[A"}) {
    sendBytes(session, f1);
    EXPECT_TRUE(waitForText(session, helpText)) << f1 + 1 << "\n" << captureText(session);
    sendKeys(session, {"Escape"});
    waitForScreen(session, [&](const CapturedScreen&) { return !helpShown(); });
    EXPECT_FALSE(helpShown()) << captureText(session);
  }
  EXPECT_EQ(paneValue(session, "#{pane_dead}"), "0");
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(TypedKeys, TwoEscsInOneReadCloseTheChartAndEnd) {
  start();
  sendKeys(session, {"C"});
  ASSERT_TRUE(waitForText(session, "Brass Lantern (ID 12)")) << captureText(session);
  sendBytes(session, "\x1b\x1b");
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(TypedKeys, PastedSequencesTypeNothingAndAnAccentFindsItsName) {
  start();
  sendKeys(session, {"/"});
  ASSERT_TRUE(waitForText(session, "Find:")) << captureText(session);
  // A title sequence (whose q once ended the program), a terminal's reply and an
  // over-long CSI, among typed letters.
  sendBytes(session, "x\x1b]0;quit\x07\x1bP1$r0m\x1b\\\x1b[" + std::string(40, '1') + "qy");
  ASSERT_TRUE(waitForText(session, "Find: xy")) << captureText(session);
  sendKeys(session, {"BSpace", "BSpace"});
  sendBytes(session, "\xc3\xa9");
  ASSERT_TRUE(waitForText(session, "Find: é")) << captureText(session);
  sendKeys(session, {"Enter"});
  EXPECT_TRUE(waitForText(session, "Clément Star")) << captureText(session);
  EXPECT_EQ(cellsText(captureScreen(session), 35, 7, 20), "Clément Star        ");
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

TEST_F(TypedKeys, APasteDoesNothingWhileBrowsingAndIsTypedOnThePrompt) {
  start();
  pasteText(session, "q");
  sendKeys(session, {"/"});
  ASSERT_TRUE(waitForText(session, "Find:")) << captureText(session);
  pasteText(session, "Lark\n");
  ASSERT_TRUE(waitForText(session, "Find: Lark")) << captureText(session);
  sendKeys(session, {"Enter"});
  ASSERT_TRUE(waitForText(session, "Lark of Osse")) << captureText(session);
  EXPECT_EQ(cellsText(captureScreen(session), 35, 7, 12), "Lark of Osse");
  sendKeys(session, {"Escape"});
  EXPECT_EQ(expectTerminalGivenBack(session, game.path), 0);
}

}  // namespace
}  // namespace quellmar
