/*
 * Feeds the parts of one input through the loaders' decoders into a single turn object that is
 * reused from input to input. The block sizes, the decoders and the input's parts share one index,
 * so an entry moved in one list must move in all. A load that is refused midway keeps what was
 * decoded before it, so emptyTurn() has to come before each load.
 */
#include "support/load_input.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/reference_loaders.hpp"
#include "data/result_loader.hpp"

namespace quellmar::fuzzing {

LoadedTurn* emptyTurn() {
  static const auto empty = std::make_unique<LoadedTurn>();
  static const auto turn = std::make_unique<LoadedTurn>();
  *turn = *empty;
  return turn.get();
}

namespace {

// The bytes a loader reads of each reference file, in loading order.
constexpr std::size_t blockSizes[referenceFileCount] = {10000, 3000, 6300, 360, 380, 594, 440, 682};

}  // namespace

Bytes wholeReferenceFile(Bytes part, std::size_t n) {
  if (part.size() >= blockSizes[n]) return part;
  static std::vector<std::uint8_t> blocks[referenceFileCount];
  std::vector<std::uint8_t>& block = blocks[n];
  block.assign(blockSizes[n], 0);
  // A 7-byte part fills a 360-byte block with 51 whole copies and 3 bytes of another. An empty
  // part leaves the zeros, and must stay out of the loop, whose step would be 0.
  for (std::size_t at = 0; !part.empty() && at < block.size(); at += part.size())
    std::copy_n(part.begin(), std::min(part.size(), block.size() - at),
                block.begin() + static_cast<std::ptrdiff_t>(at));
  return block;
}

bool loadProgramInput(const ProgramInput& input, LoadedTurn& turn) {
  using Decoder = LoadStatus (*)(Bytes, const std::string&, ReferenceData&);
  constexpr Decoder decoders[referenceFileCount] = {
      decodePlanetNames, decodeStarChart,   decodeHullSpecs, decodeBeamSpecs,
      decodeTorpSpecs,   decodeEngineSpecs, decodeTrueHulls, decodeRaceNames};
  turn.settings.rstFileName = "fuzz.rst";
  turn.settings.useXyplan = (input.flags & useStarChartFlag) != 0;
  if (!turn.settings.useXyplan) turn.settings.xyplanFileName.clear();
  for (std::size_t n = 0; n < referenceFileCount; ++n) {
    if (n == starChartFile && !turn.settings.useXyplan) continue;
    if (decoders[n](wholeReferenceFile(input.referenceFiles[n], n), "reference", turn.reference))
      return false;
  }
  return !decodeResultFile(input.resultFile, turn.settings.rstFileName, turn.result);
}

}  // namespace quellmar::fuzzing
