// Loading a turn as every program does, printing nothing: the eight reference files
// from the current directory in their fixed order, then the turn file. The first
// failure is handed back and nothing partial survives. The reference files and a
// turn file load apart too, so two turns can share one set of reference files.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/load_error.hpp"
#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"

namespace quellmar {

struct LoadedTurn {
  StartupSettings settings;
  ReferenceData reference;
  ResultData result;
  std::vector<std::uint8_t> resultFileBytes;  // the turn file's bytes, when kept
};

// The loaded turn, or no turn and the first error.
struct TurnLoad {
  std::unique_ptr<LoadedTurn> turn;
  LoadStatus error;
};

// PLANET.NM, the star chart (unless "ignore"; a typed name opened exactly as typed),
// HULLSPEC.DAT, BEAMSPEC.DAT, TORPSPEC.DAT, ENGSPEC.DAT, TRUEHULL.DAT, RACE.NM.
LoadStatus loadReferenceFiles(const StartupSettings& settings, ReferenceData& reference);

// The reference files, then the turn file `settings.rstFileName`, whose bytes are
// kept in the turn when `keepFileBytes` says so.
TurnLoad loadTurn(const StartupSettings& settings, bool keepFileBytes = false);

}  // namespace quellmar
