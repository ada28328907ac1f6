// quellmar-diff in a real terminal: new own records and gains in green, losses in
// red; the same report without a colour when NO_COLOR is set or when it goes
// through a pipe, even into the same terminal.
#include <gtest/gtest.h>

#include <string>

#include "support/terminal_session.hpp"

namespace quellmar {
namespace {

using namespace ::quellmar::testing;

struct GameDirectory {
  std::string path = makeScratchDirectory("quellmar-diff-colour");
  ~GameDirectory() { runShellCommand("rm -rf " + shellQuoted(path)); }
};

struct Colours {
  int added;   // new 160 "Ashen Wake"
  int gone;    // gone 148 "Pilgrim Spark"
  int damage;  // the new damage of Hollow Crown, a loss
  int plain;   // a ship's name line, neither
};

Colours reportColours(const std::string& directory, const std::string& command,
                      std::vector<std::string> environment = {}) {
  TerminalSession session;
  SessionOptions options;
  options.directory = directory;
  options.rows = 60;
  options.command = command + "; exec sleep 600";
  for (std::string& variable : environment) options.environment.push_back(std::move(variable));
  EXPECT_TRUE(startSession(session, options));
  EXPECT_TRUE(waitForText(session, "planets 8 -> 9 (+1)")) << captureText(session);
  const CapturedScreen screen = captureScreen(session);
  const int added = rowOf(screen, "new 160 \"Ashen Wake\"");
  const int gone = rowOf(screen, "gone 148 \"Pilgrim Spark\"");
  const int damage = rowOf(screen, "damage 12 -> 30");
  const int plain = rowOf(screen, "44 \"Hollow Crown\"");
  EXPECT_TRUE(added > 0 && gone > 0 && damage > 0 && plain > 0) << captureText(session);
  const auto at = [&](int row, std::size_t column) {
    return screen.rows[static_cast<std::size_t>(row - 1)][column].foreground;
  };
  return {at(added, 6), at(gone, 6), at(damage, 17), at(plain, 6)};
}

TEST(DiffColour, GainsGreenLossesRedOnATerminalOnly) {
  GameDirectory game;
  ASSERT_EQ(runShellCommand(shellQuoted(QUELLMAR_DEMO_WRITER) + " " + shellQuoted(game.path)), 0);
  const std::string diff = shellQuoted(QUELLMAR_DIFF_BINARY) + " turn1.rst turn2.rst";

  const Colours coloured = reportColours(game.path, diff);
  EXPECT_EQ(coloured.added, 2);   // green
  EXPECT_EQ(coloured.gone, 4);    // red
  EXPECT_EQ(coloured.damage, 4);  // more damage is a loss
  EXPECT_EQ(coloured.plain, -1);

  for (const Colours& plain : {reportColours(game.path, diff, {"NO_COLOR=1"}),
                               reportColours(game.path, diff + " | cat")}) {
    EXPECT_EQ(plain.added, -1);
    EXPECT_EQ(plain.gone, -1);
    EXPECT_EQ(plain.damage, -1);
  }
}

}  // namespace
}  // namespace quellmar
