// The reference loaders: a file as long as its block loads, a longer one loads the
// same, a shorter one is refused naming the entry it ends inside.
#include <gtest/gtest.h>

#include "data/reference_loaders.hpp"
#include "support/game_directory.hpp"

namespace quellmar {
namespace {

using Loader = LoadStatus (*)(const std::string&, ReferenceData&, NameMatch);

// One cut file and the report it must give. The loader is a plain function pointer, so a single
// loop can run them all.
struct ShortFileCase {
  const char* file;
  Loader loader;
  std::size_t size;      // bytes left in the file
  const char* expected;  // the report after "Error: "
};

// The entry named is the whole entries that fit plus one. For XYPLAN.DAT, 2000 / 6 leaves 333
// whole entries, so 334 is named. BEAMSPEC.DAT is cut at 36, exactly one entry, and the file then
// ends inside the second. The RACE.NM cases fit 330 unread bytes, eleven names of 20 bytes and
// eleven adjectives of 12: 681 is one byte short of the full 682, and 100 falls in the unread part
// but is reported as the first name.
TEST(ReferenceLoader, ShortFilesNameTheEntryTheyEndInside) {
  const ShortFileCase cases[] = {
      {"PLANET.NM", loadPlanetNames, 9999, "PLANET.NM: file ends inside planet name 500"},
      {"PLANET.NM", loadPlanetNames, 0, "PLANET.NM: file ends inside planet name 1"},
      {"XYPLAN.DAT", loadStarChart, 2000, "XYPLAN.DAT: file ends inside star chart entry 334"},
      {"HULLSPEC.DAT", loadHullSpecs, 6299, "HULLSPEC.DAT: file ends inside hull 105"},
      {"BEAMSPEC.DAT", loadBeamSpecs, 36, "BEAMSPEC.DAT: file ends inside beam weapon 2"},
      {"TORPSPEC.DAT", loadTorpSpecs, 379, "TORPSPEC.DAT: file ends inside torpedo type 10"},
      {"ENGSPEC.DAT", loadEngineSpecs, 500, "ENGSPEC.DAT: file ends inside engine 8"},
      {"TRUEHULL.DAT", loadTrueHulls, 439,
       "TRUEHULL.DAT: file ends inside the hull slots of player 11"},
      {"RACE.NM", loadRaceNames, 681, "RACE.NM: file ends inside race adjective 11"},
      {"RACE.NM", loadRaceNames, 549, "RACE.NM: file ends inside race name 11"},
      {"RACE.NM", loadRaceNames, 100, "RACE.NM: file ends inside race name 1"},
  };
  testing::GameDirectory dir;
  const auto files = builder::buildReferenceFiles(*dir.demo.reference);
  for (const ShortFileCase& c : cases) {
    // A copy of the full file, so the cut of one case does not carry over to the next case on the
    // same file.
    auto bytes = files.at(c.file);
    bytes.resize(c.size);
    dir.write(c.file, bytes);
    auto reference = std::make_unique<ReferenceData>();
    const LoadStatus status = c.loader(c.file, *reference, NameMatch::exact);
    // Must be fatal: the next two lines dereference the status, which is empty when a file loads.
    ASSERT_TRUE(status) << c.expected;
    EXPECT_EQ(exitCodeOf(*status), 100);
    EXPECT_EQ(loadErrorText(*status), c.expected);
  }
}

TEST(ReferenceLoader, ExactBlockAndLongerFilesLoadTheSame) {
  testing::GameDirectory dir;
  const ReferenceData& demo = *dir.demo.reference;
  auto files = builder::buildReferenceFiles(demo);
  const struct {
    const char* file;
    Loader loader;
  } loaders[] = {{"PLANET.NM", loadPlanetNames},  {"XYPLAN.DAT", loadStarChart},
                 {"HULLSPEC.DAT", loadHullSpecs}, {"BEAMSPEC.DAT", loadBeamSpecs},
                 {"TORPSPEC.DAT", loadTorpSpecs}, {"ENGSPEC.DAT", loadEngineSpecs},
                 {"TRUEHULL.DAT", loadTrueHulls}, {"RACE.NM", loadRaceNames}};
  for (bool longer : {false, true}) {
    auto reference = std::make_unique<ReferenceData>();
    // All eight loaders fill the same object, so a loader that wrote outside its own part would
    // spoil what an earlier one had stored.
    for (const auto& l : loaders) {
      auto bytes = files.at(l.file);
      if (longer) bytes.insert(bytes.end(), 77, 0xFF);
      // Overwriting this block in both passes shows that the loader starts behind it:
      // raceShortNames[0], compared below, is the first entry after these bytes.
      if (std::string(l.file) == "RACE.NM")
        std::fill(bytes.begin(), bytes.begin() + 330, 0xC4);  // never read
      dir.write(l.file, bytes);
      EXPECT_FALSE(l.loader(l.file, *reference, NameMatch::exact)) << l.file;
    }
    // Mostly last entries are compared, because an error in the entry size grows with the index:
    // one byte too many per hull would put hull 105 off by 104 bytes.
    EXPECT_EQ(reference->planetNames[499], demo.planetNames[499]);
    EXPECT_EQ(reference->starChart[499].y, demo.starChart[499].y);
    EXPECT_EQ(reference->hullSpecs[104].name, demo.hullSpecs[104].name);
    EXPECT_EQ(reference->hullSpecs[104].mcCost, demo.hullSpecs[104].mcCost);
    EXPECT_EQ(reference->beamSpecs[9].mineralCosts, demo.beamSpecs[9].mineralCosts);
    EXPECT_EQ(reference->torpSpecs[9].launcherMcCost, demo.torpSpecs[9].launcherMcCost);
    EXPECT_EQ(reference->engineSpecs[8].name, demo.engineSpecs[8].name);
    EXPECT_EQ(reference->trueHulls[10], demo.trueHulls[10]);
    EXPECT_EQ(reference->raceShortNames[0], demo.raceShortNames[0]);
    EXPECT_EQ(reference->raceAdjectives[10], demo.raceAdjectives[10]);
  }
}

TEST(ReferenceLoader, FixedNamesFoundIgnoringCaseTypedNamesExactly) {
  testing::GameDirectory dir;
  const auto files = builder::buildReferenceFiles(*dir.demo.reference);
  dir.write("planet.nm", files.at("PLANET.NM"));
  dir.write("XyPlan.Dat", files.at("XYPLAN.DAT"));
  auto reference = std::make_unique<ReferenceData>();
  // Without a third argument the loader finds planet.nm for PLANET.NM, so its default is not the
  // exact match.
  EXPECT_FALSE(loadPlanetNames("PLANET.NM", *reference));
  EXPECT_EQ(reference->planetNames[0], dir.demo.reference->planetNames[0]);
  EXPECT_FALSE(loadStarChart("XYPLAN.DAT", *reference, NameMatch::ignoreCaseWhenMissing));
  // The file on disk is XyPlan.Dat, so the exact match must fail. This holds only on a file system
  // that tells upper from lower case.
  const LoadStatus typed = loadStarChart("xyplan.dat", *reference, NameMatch::exact);
  ASSERT_TRUE(typed);
  EXPECT_EQ(exitCodeOf(*typed), 1);
  EXPECT_EQ(loadErrorText(*typed), "file not found: xyplan.dat");
  // A short file found ignoring case is reported by the name it has on disk.
  auto cut = files.at("RACE.NM");
  // 600 bytes are 50 past the start of the adjectives at 550. Four whole ones of 12 bytes fit, so
  // the fifth is the one cut.
  cut.resize(600);
  dir.write("race.nm", cut);
  const LoadStatus shortRaces = loadRaceNames("RACE.NM", *reference);
  ASSERT_TRUE(shortRaces);
  EXPECT_EQ(loadErrorText(*shortRaces), "race.nm: file ends inside race adjective 5");
}

TEST(ReferenceLoader, EmptyMissingAndDirectoryNames) {
  testing::GameDirectory dir;
  auto reference = std::make_unique<ReferenceData>();
  // A directory under the right name must be reported as not found, the same as a missing file.
  std::filesystem::create_directory(dir.path / "HULLSPEC.DAT");
  const std::pair<std::string, std::string> cases[] = {
      {"", "file not specified"},
      {"HULLSPEC.DAT", "file not found: HULLSPEC.DAT"},
      {"no/such/dir/HULLSPEC.DAT", "file not found: no/such/dir/HULLSPEC.DAT"},
  };
  for (const auto& [name, expected] : cases) {
    const LoadStatus status = loadHullSpecs(name, *reference);
    ASSERT_TRUE(status) << name;
    // A name that leads to no file gives exit code 1, while the files cut short above give 100.
    EXPECT_EQ(exitCodeOf(*status), 1);
    EXPECT_EQ(loadErrorText(*status), expected);
  }
}

}  // namespace
}  // namespace quellmar
