// The one loader of every program: it prints nothing, hands back the loaded turn or
// the first error in loading order, and loads the reference files and a turn file
// apart, so two turns can share one set of reference files.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "data/result_loader.hpp"
#include "data/turn_loading.hpp"
#include "support/game_directory.hpp"

namespace quellmar {
namespace {

// Whatever goes to the standard streams while it lives.
struct CapturedStreams {
  CapturedStreams()
      : out(std::cout.rdbuf(outText.rdbuf())), err(std::cerr.rdbuf(errText.rdbuf())) {}
  ~CapturedStreams() {
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
  }
  std::ostringstream outText, errText;
  std::streambuf* out;
  std::streambuf* err;
};

StartupSettings settingsFor(const std::string& rst, bool useXyplan = true) {
  StartupSettings settings;
  settings.rstFileName = rst;
  settings.useXyplan = useXyplan;
  if (!useXyplan) settings.xyplanFileName.clear();
  return settings;
}

TEST(TurnLoading, LoadsTheTurnOrGivesTheFirstErrorAndPrintsNothing) {
  testing::GameDirectory dir;
  dir.writeDemo();
  CapturedStreams streams;
  const TurnLoad loaded = loadTurn(settingsFor("turn1.rst"));
  ASSERT_NE(loaded.turn, nullptr);
  EXPECT_FALSE(loaded.error);
  EXPECT_EQ(loaded.turn->settings.rstFileName, "turn1.rst");
  EXPECT_EQ(loaded.turn->result.shipCount, dir.demo.result->shipCount);
  EXPECT_EQ(loaded.turn->reference.planetNames[0], dir.demo.reference->planetNames[0]);

  dir.remove("XYPLAN.DAT");
  EXPECT_NE(loadTurn(settingsFor("turn1.rst", false)).turn, nullptr);  // "ignore": not read
  dir.remove("TRUEHULL.DAT");
  dir.write("turn1.rst", {1, 2, 3});
  const TurnLoad failed = loadTurn(settingsFor("turn1.rst"));
  EXPECT_EQ(failed.turn, nullptr);
  ASSERT_TRUE(failed.error);
  EXPECT_EQ(loadErrorText(*failed.error), "file not found: XYPLAN.DAT");
  const TurnLoad noSlots = loadTurn(settingsFor("turn1.rst", false));
  ASSERT_TRUE(noSlots.error);
  EXPECT_EQ(loadErrorText(*noSlots.error), "file not found: TRUEHULL.DAT");
  EXPECT_EQ(streams.outText.str(), "");
  EXPECT_EQ(streams.errText.str(), "");
}

TEST(TurnLoading, ReferenceFilesOnceAndTwoTurnsApart) {
  testing::GameDirectory dir;
  dir.writeDemo();
  ResultData next = *dir.demo.result;
  next.turnInfo.turn = static_cast<std::uint16_t>(next.turnInfo.turn + 1);
  next.shipCount = 1;
  dir.write("turn2.rst", builder::buildResultFile(next));

  auto reference = std::make_unique<ReferenceData>();
  ASSERT_FALSE(loadReferenceFiles(settingsFor("unused.rst"), *reference));
  auto before = std::make_unique<ResultData>();
  auto after = std::make_unique<ResultData>();
  ASSERT_FALSE(loadResultFile("turn1.rst", *before));
  ASSERT_FALSE(loadResultFile("turn2.rst", *after));
  EXPECT_EQ(after->turnInfo.turn, before->turnInfo.turn + 1);
  EXPECT_EQ(after->shipCount, 1);
  EXPECT_EQ(before->shipCount, dir.demo.result->shipCount);
  EXPECT_EQ(reference->raceShortNames, dir.demo.reference->raceShortNames);
}

}  // namespace
}  // namespace quellmar
