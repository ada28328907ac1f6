// Start-up with missing and damaged files: only the first failure in loading order
// is reported, on one line of standard error, and nothing but the banner before it.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/startup.hpp"
#include "support/game_directory.hpp"

namespace quellmar {
namespace {

// Both streams are kept whole as text so that a test can compare every character; the loaded turn
// shrinks to a flag.
struct StartupRun {
  std::string out, err;
  int exitCode = 0;
  bool loaded = false;
};

// Runs runStartup inside the test process with string streams in place of the real output. The
// outcome ends with this call, so the text, the exit code and whether a turn was there are all
// that a test sees.
StartupRun start(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  const StartupOutcome outcome = runStartup(arguments, out, err);
  return StartupRun{out.str(), err.str(), outcome.exitCode, outcome.turn != nullptr};
}

// Each pair shows which of two missing files is met first. Chained together, the cases fix the
// order BEAMSPEC.DAT, TORPSPEC.DAT, ENGSPEC.DAT, TRUEHULL.DAT, RACE.NM, turn1.rst.
TEST(StartupLoading, OnlyTheFirstMissingFileInLoadingOrderIsReported) {
  const struct {
    std::vector<std::string> removed;
    std::string report;
  } cases[] = {
      {{"PLANET.NM", "turn1.rst"}, "Error: file not found: PLANET.NM\n"},
      {{"XYPLAN.DAT", "HULLSPEC.DAT"}, "Error: file not found: XYPLAN.DAT\n"},
      {{"HULLSPEC.DAT", "RACE.NM"}, "Error: file not found: HULLSPEC.DAT\n"},
      {{"BEAMSPEC.DAT", "TORPSPEC.DAT"}, "Error: file not found: BEAMSPEC.DAT\n"},
      {{"TORPSPEC.DAT", "ENGSPEC.DAT"}, "Error: file not found: TORPSPEC.DAT\n"},
      {{"ENGSPEC.DAT", "TRUEHULL.DAT"}, "Error: file not found: ENGSPEC.DAT\n"},
      {{"TRUEHULL.DAT", "RACE.NM"}, "Error: file not found: TRUEHULL.DAT\n"},
      {{"RACE.NM", "turn1.rst"}, "Error: file not found: RACE.NM\n"},
      {{"turn1.rst"}, "Error: cannot open turn1.rst for input\n"},
  };
  for (const auto& c : cases) {
    // A new directory for each case, so that files removed for one case are back for the next.
    testing::GameDirectory game;
    game.writeDemo();
    for (const std::string& name : c.removed) game.remove(name);
    const StartupRun run = start({"turn1.rst"});
    EXPECT_EQ(run.out, "\nQuellmar 1.02\n\n");
    EXPECT_EQ(run.err, c.report);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.loaded);
  }
}

TEST(StartupLoading, ShortFilesEndTheRunWithCode100AndOneLine) {
  testing::GameDirectory game;
  game.writeDemo();
  auto races = builder::buildReferenceFiles(*game.demo.reference).at("RACE.NM");
  races.resize(681);
  game.write("RACE.NM", races);
  StartupRun run = start({"turn1.rst"});
  EXPECT_EQ(run.err, "Error: RACE.NM: file ends inside race adjective 11\n");
  EXPECT_EQ(run.exitCode, 100);

  // Puts the whole RACE.NM back; left short, it would end the second run before the turn file is
  // reached.
  game.writeDemo();
  auto turn = builder::buildResultFile(*game.demo.result);
  turn.resize(turn.size() - 1);
  game.write("turn3.rst", turn);
  run = start({"turn3.rst"});
  EXPECT_EQ(run.out, "\nQuellmar 1.02\n\n");
  // rfind from position 0 tests how the text begins, which leaves open the part of the turn file
  // that the report names.
  EXPECT_EQ(run.err.rfind("Error: turn3.rst: file ends inside ", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_EQ(run.exitCode, 100);
}

TEST(StartupLoading, LowerCaseReferenceFilesAreFound) {
  testing::GameDirectory game;
  game.writeDemo();
  for (const auto& [name, bytes] : builder::buildReferenceFiles(*game.demo.reference)) {
    // Removing comes first: on a file system that ignores case, a later removal would delete the
    // new lower-case file.
    game.remove(name);
    std::string lower = name;
    // std::tolower takes unsigned char values or EOF, so a negative char has to be converted
    // first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    game.write(lower, bytes);
  }
  const StartupRun run = start({"turn1.rst"});
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.loaded);
  // A star chart typed on the command line is opened exactly as typed.
  EXPECT_EQ(start({"turn1.rst", "XYPLAN.DAT"}).err, "Error: file not found: XYPLAN.DAT\n");
}

TEST(StartupLoading, NamesAreReportedWholeWithoutControlCharacters) {
  testing::GameDirectory game;
  game.writeDemo();
  const std::string longPath = "/nowhere/" + std::string(300, 'q') + "/XYPLAN.DAT";
  StartupRun run = start({"turn1.rst", longPath});
  EXPECT_EQ(run.err, "Error: file not found: " + longPath + "\n");
  // The escape (0x1b) and bell (0x07) bytes are dropped, while the printable "[2J" between them
  // stays in the report.
  run = start({"turn\x1b[2J\x07.rst"});
  EXPECT_EQ(run.err, "Error: cannot open turn[2J.rst for input\n");
  EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
}  // namespace quellmar
