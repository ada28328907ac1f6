// Two turns whose records hold any bytes at all (keys outside every table, names of
// control bytes, counts up to the capacities, several records under one key): the
// comparison never reads outside a table, its JSON always parses and neither output
// holds a control byte. Run under the sanitizers in CI.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "diff/diff_output.hpp"
#include "diff_testing.hpp"

namespace quellmar::testing {
namespace {

template <typename Record, std::size_t N>
void scramble(std::array<Record, N>& records, std::uint16_t& count, std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  count = static_cast<std::uint16_t>(std::uniform_int_distribution<std::size_t>(0, N)(random));
  for (std::size_t i = 0; i < count; ++i) {
    // Half the records keep the bytes of the one before but a few, so keys repeat
    // and records in both turns differ in a field or two.
    auto* bytes = reinterpret_cast<unsigned char*>(&records[i]);
    if (i > 0 && random() % 2 == 0) records[i] = records[i - 1];
    const std::size_t changed = i > 0 && random() % 2 == 0 ? 3 : sizeof(Record);
    for (std::size_t k = 0; k < changed; ++k)
      bytes[random() % sizeof(Record)] = static_cast<unsigned char>(byte(random));
  }
}

bool holdsControlByte(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
      return true;
  }
  return false;
}

TEST(RandomRecords, CompareAndWriteAnything) {
  std::mt19937 random(1223);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    DemoPair pair;
    pair.settings.useXyplan = round % 3 != 0;
    for (ResultData* turn : {pair.game.result.get(), pair.next.get()}) {
      scramble(turn->shipRecords, turn->shipCount, random);
      scramble(turn->planetRecords, turn->planetCount, random);
      scramble(turn->starbaseRecords, turn->starbaseCount, random);
      scramble(turn->targetRecords, turn->targetCount, random);
      for (ScoreEntry& score : turn->turnInfo.scores)
        score.planets = static_cast<std::uint16_t>(random());
    }
    const TurnDiff diff = pair.compare();
    std::ostringstream text;
    writeDiffText(text, diff, false);
    std::ostringstream json;
    writeDiffJson(json, diff);
    EXPECT_FALSE(holdsControlByte(text.str()));
    EXPECT_FALSE(holdsControlByte(json.str()));
    EXPECT_TRUE(nlohmann::json::accept(json.str()));
  }
}

}  // namespace
}  // namespace quellmar::testing
