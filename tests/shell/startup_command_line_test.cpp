// The command-line rules with their exact texts: banner and usage on standard
// output, "Error: " reports on standard error, and the exit codes.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/startup.hpp"
#include "support/game_directory.hpp"

namespace quellmar {
namespace {

const std::string banner = "\nQuellmar 1.02\n\n";
const std::string usage =
    "Usage: quellmar [--since <old-rst>] <rst-file> [<xyplan.dat>|ignore]\n"
    "   or: quellmar --history <game.db> [<rst-file> [<xyplan.dat>|ignore]]\n"
    "   or: quellmar -?\n"
    "\n"
    "Parameters:\n"
    "    <rst-file>   name and path of the rst-file\n"
    "    <xyplan.dat> name and path of xyplan.dat, if using an\n"
    "                 alternative starchart\n"
    "    ignore       do not use xyplan.dat file\n"
    "    --since <old-rst>\n"
    "                 an earlier turn of the same player: what changed\n"
    "                 since it is marked (also --since=<old-rst>)\n"
    "    --history <game.db>\n"
    "                 the game's history database: the turns it keeps\n"
    "                 before the one shown (also --history=<game.db>)\n"
    "\n";

struct CommandLineCase {
  std::vector<std::string> arguments;
  std::string out;
  std::string err;
  int exitCode;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, WritesItsTextsAndEndsWithItsCode) {
  testing::GameDirectory game;
  game.writeDemo();
  game.write("OTHER.DAT", builder::buildReferenceFiles(*game.demo.reference).at("XYPLAN.DAT"));
  std::ostringstream out, err;
  const StartupOutcome outcome = runStartup(GetParam().arguments, out, err);
  EXPECT_EQ(out.str(), GetParam().out);
  EXPECT_EQ(err.str(), GetParam().err);
  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  EXPECT_EQ(outcome.turn != nullptr,
            GetParam().exitCode == 0 && GetParam().err.empty() && GetParam().out == banner);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CommandLineTest,
    ::testing::Values(
        CommandLineCase{{}, banner, "Error: missing parameter\n", 1},
        CommandLineCase{
            {"turn1.rst", "ignore", "extra"}, banner, "Error: too many parameters\n", 1},
        CommandLineCase{{"-?"}, banner + usage, "", 0},
        CommandLineCase{{"--help"}, banner + usage, "", 0},
        CommandLineCase{{"-h"}, banner + usage, "", 0},
        // The version is one line, without the banner's empty lines around it.
        CommandLineCase{{"--version"}, "Quellmar 1.02\n", "", 0},
        // Only the exact words alone are requests; anything else names a turn file.
        CommandLineCase{{"--help", "ignore"}, banner, "Error: cannot open --help for input\n", 1},
        CommandLineCase{
            {"--version", "ignore"}, banner, "Error: cannot open --version for input\n", 1},
        CommandLineCase{{"-H"}, banner, "Error: cannot open -H for input\n", 1},
        CommandLineCase{{"./--help"}, banner, "Error: cannot open ./--help for input\n", 1},
        CommandLineCase{{"turn1.rst", "--help"}, banner, "Error: file not found: --help\n", 1},
        // "-?" with a second argument is a file name, tried after every reference file.
        CommandLineCase{{"-?", "ignore"}, banner, "Error: cannot open -? for input\n", 1},
        CommandLineCase{{"turn1.rst", "-?"}, banner, "Error: file not found: -?\n", 1},
        CommandLineCase{{"turn1.rst"}, banner, "", 0},
        CommandLineCase{{"turn1.rst", "ignore"}, banner, "", 0},
        CommandLineCase{{"turn1.rst", "OTHER.DAT"}, banner, "", 0},
        // Only the exact word turns the star chart off.
        CommandLineCase{{"turn1.rst", "IGNORE"}, banner, "Error: file not found: IGNORE\n", 1},
        CommandLineCase{{"turn1.rst", ""}, banner, "Error: file not specified\n", 1},
        CommandLineCase{{"ignore"}, banner, "Error: cannot open ignore for input\n", 1}));

TEST(CommandLine, SettingsFollowTheSecondArgument) {
  testing::GameDirectory game;
  game.writeDemo();
  std::ostringstream out, err;
  StartupOutcome one = runStartup({"turn1.rst"}, out, err);
  ASSERT_TRUE(one.turn);
  EXPECT_EQ(one.turn->settings.rstFileName, "turn1.rst");
  EXPECT_TRUE(one.turn->settings.useXyplan);
  EXPECT_EQ(one.turn->settings.xyplanFileName, "XYPLAN.DAT");
  // The star chart was read: its entries are the demo's.
  EXPECT_EQ(one.turn->reference.starChart[499].x, game.demo.reference->starChart[499].x);

  // With "ignore" the chart is not needed and not read.
  game.remove("XYPLAN.DAT");
  StartupOutcome ignored = runStartup({"turn1.rst", "ignore"}, out, err);
  ASSERT_TRUE(ignored.turn);
  EXPECT_FALSE(ignored.turn->settings.useXyplan);
  EXPECT_TRUE(ignored.turn->settings.xyplanFileName.empty());
  EXPECT_EQ(ignored.turn->reference.starChart[499].x, 0);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace quellmar
