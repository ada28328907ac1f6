#include "support/load_input.hpp"

#include <memory>

#include "data/reference_loaders.hpp"
#include "data/result_loader.hpp"

namespace quellmar::fuzzing {

LoadedTurn* emptyTurn() {
  static const auto empty = std::make_unique<LoadedTurn>();
  static const auto turn = std::make_unique<LoadedTurn>();
  *turn = *empty;
  return turn.get();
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
    if (decoders[n](input.referenceFiles[n], "reference", turn.reference)) return false;
  }
  return !decodeResultFile(input.resultFile, turn.settings.rstFileName, turn.result);
}

}  // namespace quellmar::fuzzing
