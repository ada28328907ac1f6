// A find that matches nothing in a full-capacity turn (500 ships, planets, bases
// and targets, 100 messages of 860 bytes, 100 combat records), so every record is
// looked at, beside its floor: one case-folding scan over the same bytes laid out
// in one buffer beforehand.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/reference_lookup.hpp"
#include "rules/find_match.hpp"
#include "rules/message_text.hpp"
#include "rules/text.hpp"
#include "turn_builder/demo_game.hpp"

namespace {

using namespace quellmar;

constexpr std::string_view absent = "xyzzy";

const builder::DemoGame& fullGame() {
  static const builder::DemoGame game = builder::makeFullGame();
  return game;
}

template <std::size_t N>
void appendName(std::string& bytes, const std::array<char, N>& field) {
  bytes += trimmedName(std::string_view(field.data(), N));
}

// Every byte the find compares, in one run: names trimmed, messages decoded, each
// race name once per score page that lists it.
std::string searchedBytes() {
  const ResultData& result = *fullGame().result;
  const ReferenceData& ref = *fullGame().reference;
  std::string bytes;
  for (std::size_t n = 0; n < result.shipCount; ++n) appendName(bytes, result.shipRecords[n].name);
  for (std::size_t n = 0; n < result.planetCount; ++n) {
    if (const PlanetName* name = findPlanetName(ref, result.planetRecords[n].planetId))
      appendName(bytes, *name);
  }
  for (std::size_t n = 0; n < result.starbaseCount; ++n) {
    if (const PlanetName* name = findPlanetName(ref, result.starbaseRecords[n].planetId))
      appendName(bytes, *name);
  }
  for (std::size_t n = 0; n < result.targetCount; ++n)
    appendName(bytes, result.targetRecords[n].name);
  for (std::size_t n = 0; n < result.messageCount; ++n) {
    for (std::uint8_t stored : storedMessageText(result.messageEntries[n]))
      bytes += static_cast<char>(decodeMessageByte(stored));
  }
  for (std::size_t n = 0; n < result.combatCount; ++n) {
    for (const CombatSide& side : result.combatRecords[n].sides) appendName(bytes, side.name);
  }
  for (int page = 0; page < 2; ++page) {
    for (const RaceShortName& name : ref.raceShortNames) appendName(bytes, name);
  }
  appendName(bytes, ref.raceShortNames[result.turnInfo.player - 1u]);
  return bytes;
}

void BM_FindNothingInAFullTurn(benchmark::State& state) {
  const FindQuery query = makeFindQuery(absent);
  for (auto _ : state) {
    auto hit =
        findFrom(*fullGame().result, *fullGame().reference, query, 1, 1, FindDirection::forward);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["searched_bytes"] = static_cast<double>(searchedBytes().size());
}
BENCHMARK(BM_FindNothingInAFullTurn)->Unit(benchmark::kMicrosecond);

// Floor: the same comparison, byte by byte with letters folded, over one buffer.
void BM_FloorScanSameBytes(benchmark::State& state) {
  const std::string bytes = searchedBytes();
  std::array<unsigned char, 256> fold{};
  for (std::size_t b = 0; b < 256; ++b)
    fold[b] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bytes.data());
    bool found = false;
    for (std::size_t i = 0; i + absent.size() <= bytes.size() && !found; ++i) {
      if (fold[static_cast<unsigned char>(bytes[i])] != absent[0]) continue;
      std::size_t j = 1;
      while (j < absent.size() && fold[static_cast<unsigned char>(bytes[i + j])] == absent[j]) ++j;
      found = j == absent.size();
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["searched_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_FloorScanSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
