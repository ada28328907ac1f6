// How one fuzz input feeds the whole program: a flags byte, then the eight reference
// files and the turn file, each as a 32-bit little-endian length and its bytes, then
// the keys to the end. A length beyond the input takes what is left, so every input
// splits somehow and mutations of the keys leave the files alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quellmar::fuzzing {

using Bytes = std::span<const std::uint8_t>;

// The reference files in the order start-up loads them.
enum ReferenceFile : std::size_t {
  planetNamesFile,
  starChartFile,
  hullSpecsFile,
  beamSpecsFile,
  torpSpecsFile,
  engineSpecsFile,
  trueHullsFile,
  raceNamesFile,
  referenceFileCount,
};

// The names start-up opens them by, in the same order.
inline constexpr std::array<const char*, referenceFileCount> referenceFileNames = {
    "PLANET.NM",    "XYPLAN.DAT",  "HULLSPEC.DAT", "BEAMSPEC.DAT",
    "TORPSPEC.DAT", "ENGSPEC.DAT", "TRUEHULL.DAT", "RACE.NM"};

inline constexpr std::uint8_t useStarChartFlag = 1;  // as without "ignore"
inline constexpr std::uint8_t keysWaitingFlag = 2;   // a key is waiting while views draw

struct ProgramInput {
  std::uint8_t flags = 0;
  std::array<Bytes, referenceFileCount> referenceFiles{};
  Bytes resultFile;
  Bytes keys;
};

ProgramInput splitProgramInput(Bytes data);

std::vector<std::uint8_t> joinProgramInput(
    std::uint8_t flags, const std::array<std::vector<std::uint8_t>, referenceFileCount>& files,
    const std::vector<std::uint8_t>& resultFile, const std::vector<std::uint8_t>& keys);

}  // namespace quellmar::fuzzing
