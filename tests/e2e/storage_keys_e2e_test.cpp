// The storage page stays until a key is pressed, and any key ends it, also one
// that means nothing to the browse loop (a function key, Insert, Delete,
// Backspace, the keypad's Enter); the starbase page is then shown again. A key
// of the frame then acts: F1 shows the help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/terminal_session.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

struct GameDirectory {
  std::string path = makeScratchDirectory("quellmar-storage-keys");
  ~GameDirectory() { runShellCommand("rm -rf " + shellQuoted(path)); }
};

// The view window's rows, where the starbase and the storage page differ.
std::string viewRows(const CapturedScreen& screen) {
  std::string rows;
  for (int row = 13; row <= 24; ++row) rows += rowText(screen, row) + "\n";
  return rows;
}

TEST(StorageKeys, EveryKeyEndsTheStoragePage) {
  GameDirectory game;
  ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(game.path)), 0);
  TerminalSession session;
  SessionOptions options;
  options.directory = game.path;
  options.command = shellQuoted(QUELLMAR_BINARY) + " turn1.rst; exec sleep 600";
  ASSERT_TRUE(startSession(session, options));
  ASSERT_TRUE(waitForText(session, "[Esc] Exit")) << captureText(session);

  sendKeys(session, {"Down", "Down"});
  const auto inStarbases = [](const CapturedScreen& s) {
    return attributeAt(s, 2, 7) == 15 + 16 * 4;
  };
  waitForScreen(session, inStarbases);
  waitUntilSettled(session);
  const std::string starbase = viewRows(captureScreen(session));

  for (const char* key : {"F2", "DC", "IC", "F12", "BSpace", "KPEnter"}) {
    sendKeys(session, {"S"});
    const CapturedScreen storage =
        waitForScreen(session, [&](const CapturedScreen& s) { return viewRows(s) != starbase; });
    ASSERT_NE(viewRows(storage), starbase) << "S before " << key;
    waitUntilSettled(session);

    sendKeys(session, {key});
    const CapturedScreen back =
        waitForScreen(session, [&](const CapturedScreen& s) { return viewRows(s) == starbase; });
    EXPECT_EQ(viewRows(back), starbase) << key << " left the storage page on the screen";
    EXPECT_TRUE(inStarbases(back)) << key;
  }
  // F1 ends the storage page too, and then acts as it does on the frame: the help.
  sendKeys(session, {"S"});
  waitForScreen(session, [&](const CapturedScreen& s) { return viewRows(s) != starbase; });
  waitUntilSettled(session);
  sendKeys(session, {"F1"});
  EXPECT_TRUE(waitForText(session, "this page; others close it")) << captureText(session);
  sendKeys(session, {"Escape"});
  EXPECT_EQ(viewRows(waitForScreen(
                session, [&](const CapturedScreen& s) { return viewRows(s) == starbase; })),
            starbase);
  sendKeys(session, {"Escape"});
  EXPECT_TRUE(waitForText(session, "Quellmar 1.02"));
}

}  // namespace
}  // namespace quellmar
