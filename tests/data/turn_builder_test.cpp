// The turn builder lays files out as the game does: a table of 1-based positions,
// counted sections, texts wherever asked. Loader tests rely on this.
#include <gtest/gtest.h>

#include <cmath>

#include "data/byte_reader.hpp"
#include "turn_builder/demo_game.hpp"
#include "turn_builder/reference_files.hpp"
#include "turn_builder/result_file.hpp"
#include "turn_builder/turn_pair.hpp"

namespace quellmar::builder {
namespace {

TEST(TurnBuilder, EmptyTurnHasTableThenSectionsInOrder) {
  auto result = std::make_unique<ResultData>();
  const ResultFileImage image = buildResultImage(*result);
  // 32-byte table; four empty counted sections and messages of 2 bytes each, then
  // 4000 bytes of ship positions, 144 of turn information, the combat count.
  const std::int32_t expected[] = {33, 35, 37, 39, 41, 43, 4043, 4187};
  // The table holds 1-based positions at four bytes an entry: entry 6 is read at byte 24, and its
  // 4043 means offset 4042. The positions returned beside the bytes must agree with those written
  // into them.
  for (std::size_t s = 0; s < sectionCount; ++s) {
    EXPECT_EQ(image.sectionPositions[s], expected[s]);
    EXPECT_EQ(readS32le(image.bytes, 4 * s), expected[s]);
  }
  // The last section starts at offset 4186 and holds only its two-byte count, which ends the file
  // at 4188.
  EXPECT_EQ(image.bytes.size(), 4188u);
}

TEST(TurnBuilder, PlacesSectionsAndTextsWhereAskedAndBreaksOnRequest) {
  auto result = std::make_unique<ResultData>();
  result->messageCount = 2;
  setMessageText(result->messageEntries[0], encodeMessageText("Hi\n"));
  setMessageText(result->messageEntries[1], encodeMessageText("Yo"));
  ResultLayoutOptions options;
  // A section position moves the section itself, here to offset 8999, while a table entry changes
  // only what the table says: the -5 below is written as it stands.
  options.sectionPositions[static_cast<std::size_t>(Section::ships)] = 9000;
  options.messagePositions = {std::nullopt, 100};
  options.tableEntries[static_cast<std::size_t>(Section::combat)] = -5;
  // The turn has no targets, so this count stands without records behind it.
  options.countOverrides[static_cast<std::size_t>(Section::targets)] = 501;
  const ResultFileImage image = buildResultImage(*result, options);
  const auto& b = image.bytes;
  EXPECT_EQ(readS32le(b, 0), 9000);
  EXPECT_EQ(readU16le(b, 8999), 0);
  EXPECT_EQ(readS32le(b, 28), -5);
  EXPECT_EQ(readU16le(b, static_cast<std::size_t>(image.sectionPositions[1]) - 1), 501);
  // Messages are table entry 4, at byte 16. After the two-byte count each message has six bytes, a
  // four-byte position and a two-byte length, so the entries start at index + 2 and index + 8.
  const std::size_t index = static_cast<std::size_t>(readS32le(b, 16)) - 1;
  EXPECT_EQ(readU16le(b, index), 2);
  EXPECT_EQ(readS32le(b, index + 8), 100);
  EXPECT_EQ(readU16le(b, index + 12), 2);
  EXPECT_EQ(b[99], 'Y' + 13);
  // The first message was given no position, so its entry tells where it went. Text bytes are
  // stored plus 13, and a line feed goes in as a carriage return: 13 + 13 = 26.
  const std::ptrdiff_t first = readS32le(b, index + 2) - 1;
  EXPECT_EQ(readU16le(b, index + 6), 3);
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + first, b.begin() + first + 3),
            (std::vector<std::uint8_t>{'H' + 13, 'i' + 13, 26}));

  options.truncateAt = 50;
  EXPECT_EQ(buildResultFile(*result, options).size(), 50u);
}

TEST(TurnBuilder, ReferenceFilesHaveTheirBlockSizes) {
  auto reference = std::make_unique<ReferenceData>();
  reference->raceAdjectives[10] = chars<12>("Last");
  // The two bytes differ, so a swapped byte order would show. With 20 slots of two bytes a race,
  // race 1 slot 19 lies at 40 + 38 = 78.
  reference->trueHulls[1][19] = 0x0203;
  const auto files = buildReferenceFiles(*reference);
  const std::pair<const char*, std::size_t> sizes[] = {
      {"PLANET.NM", 10000},  {"XYPLAN.DAT", 3000}, {"HULLSPEC.DAT", 6300}, {"BEAMSPEC.DAT", 360},
      {"TORPSPEC.DAT", 380}, {"ENGSPEC.DAT", 594}, {"TRUEHULL.DAT", 440},  {"RACE.NM", 682}};
  for (const auto& [name, size] : sizes) EXPECT_EQ(files.at(name).size(), size) << name;
  // The 12-byte adjectives end the file, so the last one begins at 682 - 12 = 670.
  EXPECT_EQ(files.at("RACE.NM")[670], 'L');
  EXPECT_EQ(readU16le(files.at("TRUEHULL.DAT"), 40 + 38), 0x0203);
}

}  // namespace
}  // namespace quellmar::builder

namespace quellmar::builder {
namespace {

// The demo's later turns: a day later each, every ship at most warp squared light
// years nearer its destination and stopping there, own colonists growing.
TEST(TurnBuilder, FollowingDemoTurnsMoveShipsTowardTheirDestinations) {
  const DemoGame demo = makeDemoGame();
  const auto before = makeNextDemoTurn(*demo.result);
  const auto after = makeFollowingDemoTurn(*before);
  EXPECT_EQ(after->turnInfo.turn, before->turnInfo.turn + 1);
  EXPECT_EQ(std::string(after->turnInfo.timestamp.data(), 10), "11-24-3017");
  ASSERT_EQ(after->shipCount, before->shipCount);
  for (std::size_t n = 0; n < before->shipCount; ++n) {
    const ShipRecord& from = before->shipRecords[n];
    const ShipRecord& to = after->shipRecords[n];
    // Destinations are stored relative to the ship, so a ship that moves must have its offsets
    // shortened by the same amount to keep its target.
    const std::int32_t targetX = from.x + from.destinationDx, targetY = from.y + from.destinationDy;
    EXPECT_EQ(to.x + to.destinationDx, targetX) << from.id;  // the same destination
    EXPECT_EQ(to.y + to.destinationDy, targetY) << from.id;
    const double step = std::hypot(to.x - from.x, to.y - from.y);
    // Rounding both coordinates to whole numbers can lengthen a step by about 0.71, which the
    // extra 1.0 covers; at warp 9 the limit is 82.
    EXPECT_LE(step, from.warp * from.warp + 1.0) << from.id;
    const double left = std::hypot(to.destinationDx, to.destinationDy);
    // Equality is allowed because a ship already at its destination has 0 left in both turns.
    EXPECT_LE(left, std::hypot(from.destinationDx, from.destinationDy)) << from.id;
  }
  EXPECT_GT(after->planetRecords[0].colonists, before->planetRecords[0].colonists);
}

}  // namespace
}  // namespace quellmar::builder
