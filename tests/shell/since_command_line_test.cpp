// The older turn of --since on the command line: read after the reference files and
// the turn, with the same reports and exit codes, naming the file; another
// player's turn refused; without the option the command line as before.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/startup.hpp"
#include "support/game_directory.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar {
namespace {

const std::string banner = "\nQuellmar 1.02\n\n";

struct SinceCase {
  std::vector<std::string> arguments;
  std::string err;  // a prefix of the report; empty: none
  int exitCode;
  bool compared;  // loaded with an older turn
};

class SinceCommandLine : public ::testing::TestWithParam<SinceCase> {};

TEST_P(SinceCommandLine, LoadsTheOlderTurnOrReportsIt) {
  testing::GameDirectory game;
  game.writeDemo();
  game.write("turn2.rst", builder::buildResultFile(*builder::makeNextDemoTurn(*game.demo.result)));
  ResultData other = *game.demo.result;
  other.turnInfo.player = 3;
  game.write("player3.rst", builder::buildResultFile(other));
  auto damaged = builder::buildResultFile(*game.demo.result);
  damaged.resize(damaged.size() - 1);
  game.write("damaged.rst", damaged);

  std::ostringstream out, err;
  const StartupOutcome outcome = runStartup(GetParam().arguments, out, err);
  const std::string report = err.str();
  EXPECT_EQ(out.str(), banner);
  EXPECT_EQ(report.rfind(GetParam().err, 0), 0u) << report;
  EXPECT_EQ(report.empty(), GetParam().err.empty()) << report;
  EXPECT_LE(std::count(report.begin(), report.end(), '\n'), 1);
  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  EXPECT_EQ(outcome.oldTurn != nullptr, GetParam().compared);
  if (GetParam().compared) {
    ASSERT_TRUE(outcome.turn);
    EXPECT_EQ(outcome.oldTurn->turnInfo.turn, 37u);
    EXPECT_EQ(outcome.turn->result.turnInfo.turn, 38u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SinceCommandLine,
    ::testing::Values(
        SinceCase{{"--since", "turn1.rst", "turn2.rst"}, "", 0, true},
        SinceCase{{"--since=turn1.rst", "turn2.rst", "ignore"}, "", 0, true},
        SinceCase{{"--since", "turn1.rst", "turn2.rst", "XYPLAN.DAT"}, "", 0, true},
        // Another player's turn: both players named.
        SinceCase{{"--since", "player3.rst", "turn2.rst"},
                  "Error: player3.rst is player 3's turn, turn2.rst is player 4's\n",
                  1,
                  false},
        SinceCase{{"--since", "missing.rst", "turn2.rst"},
                  "Error: cannot open missing.rst for input\n",
                  1,
                  false},
        SinceCase{{"--since", "damaged.rst", "turn2.rst"},
                  "Error: damaged.rst: file ends inside ",
                  100,
                  false},
        // The turn itself is read first: its report comes before the old turn's.
        SinceCase{{"--since", "missing.rst", "absent.rst"},
                  "Error: cannot open absent.rst for input\n",
                  1,
                  false},
        SinceCase{{"--since"}, "Error: missing parameter\n", 1, false},
        SinceCase{{"--since", "turn1.rst"}, "Error: missing parameter\n", 1, false},
        SinceCase{{"--since=", "turn2.rst"}, "Error: missing parameter\n", 1, false},
        SinceCase{{"--since", "turn1.rst", "turn2.rst", "ignore", "x"},
                  "Error: too many parameters\n",
                  1,
                  false},
        // After the option every argument names a file, "-?" too.
        SinceCase{{"--since", "turn1.rst", "-?"}, "Error: cannot open -? for input\n", 1, false},
        // Without the option: three plain arguments as before; the option only first.
        SinceCase{{"turn1.rst", "turn2.rst", "ignore"}, "Error: too many parameters\n", 1, false},
        SinceCase{{"turn2.rst", "--since", "turn1.rst"}, "Error: too many parameters\n", 1, false},
        SinceCase{{"--sincere"}, "Error: cannot open --sincere for input\n", 1, false}));

}  // namespace
}  // namespace quellmar
