/*
 * Each loader's status converts to true when it holds an error, so the first failing file ends the
 * chain and its error passes up unchanged. loadTurn fills one heap-allocated turn in place,
 * reference files before the turn file.
 */
#include "data/turn_loading.hpp"

#include "data/reference_loaders.hpp"
#include "data/result_loader.hpp"

namespace quellmar {

LoadStatus loadReferenceFiles(const StartupSettings& settings, ReferenceData& reference) {
  if (auto e = loadPlanetNames("PLANET.NM", reference)) return e;
  // After "ignore" the chart's file name is empty, so this test must guard its use.
  if (settings.useXyplan) {
    const NameMatch match =
        settings.xyplanTyped ? NameMatch::exact : NameMatch::ignoreCaseWhenMissing;
    if (auto e = loadStarChart(settings.xyplanFileName, reference, match)) return e;
  }
  if (auto e = loadHullSpecs("HULLSPEC.DAT", reference)) return e;
  if (auto e = loadBeamSpecs("BEAMSPEC.DAT", reference)) return e;
  if (auto e = loadTorpSpecs("TORPSPEC.DAT", reference)) return e;
  if (auto e = loadEngineSpecs("ENGSPEC.DAT", reference)) return e;
  if (auto e = loadTrueHulls("TRUEHULL.DAT", reference)) return e;
  return loadRaceNames("RACE.NM", reference);
}

TurnLoad loadTurn(const StartupSettings& settings, bool keepFileBytes) {
  auto turn = std::make_unique<LoadedTurn>();
  turn->settings = settings;
  LoadStatus error = loadReferenceFiles(turn->settings, turn->reference);
  if (!error)
    error = loadResultFile(turn->settings.rstFileName, turn->result,
                           keepFileBytes ? &turn->resultFileBytes : nullptr);
  // Returning here destroys the half-filled `turn`; callers must check `error` before
  // dereferencing the pointer.
  if (error) return {nullptr, std::move(error)};
  return {std::move(turn), std::nullopt};
}

}  // namespace quellmar
