// Planet and starbase records whose every byte is 0xFF: each word must come out as
// 65535 and each long as -1, so no field is read with the wrong signedness.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/planet_records.hpp"

namespace quellmar {
namespace {

// Values are widened to 64 bits before they are compared, so the sign is settled by the field's
// own type. A word read as signed would arrive as -1 instead of 65535, and a long read as unsigned
// would arrive as 4294967295 instead of -1.
TEST(PlanetRecordRange, WordsAreUnsignedAndLongsSigned) {
  const std::vector<std::uint8_t> planetBytes(planet_layout::size, 0xFF);
  const PlanetRecord p = decodeRecord<PlanetRecord>(planetBytes);
  const std::int64_t words[] = {
      p.owner,           p.planetId,    p.mines,       p.factories,
      p.defense,         p.colonistTax, p.nativeTax,   p.colonistHappiness,
      p.nativeHappiness, p.nativeRace,  p.temperature,
  };
  for (std::int64_t word : words) EXPECT_EQ(word, 65535);
  const std::int64_t longs[] = {
      p.neutronium, p.tritanium,      p.duranium,      p.molybdenum,   p.colonists,      p.supplies,
      p.money,      p.neutroniumPlus, p.tritaniumPlus, p.duraniumPlus, p.molybdenumPlus, p.natives,
  };
  for (std::int64_t value : longs) EXPECT_EQ(value, -1);

  // The starbase half checks words alone: nine single fields, then the four storage lists element
  // by element. The loop variable widens each element to 64 bits, so a signed element type would
  // show as -1 here too.
  const std::vector<std::uint8_t> baseBytes(starbase_layout::size, 0xFF);
  const StarbaseRecord s = decodeRecord<StarbaseRecord>(baseBytes);
  const std::int64_t baseWords[] = {s.planetId, s.owner,    s.defense,     s.damage,  s.engineTech,
                                    s.hullTech, s.beamTech, s.torpedoTech, s.fighters};
  for (std::int64_t word : baseWords) EXPECT_EQ(word, 65535);
  for (std::int64_t word : s.engineStorage) EXPECT_EQ(word, 65535);
  for (std::int64_t word : s.hullStorage) EXPECT_EQ(word, 65535);
  for (std::int64_t word : s.beamStorage) EXPECT_EQ(word, 65535);
  for (std::int64_t word : s.torpedoStorage) EXPECT_EQ(word, 65535);
}

}  // namespace
}  // namespace quellmar
