// The eight reference loaders on the same arbitrary bytes: each loads exactly when
// the bytes hold its whole block, and otherwise refuses with exit code 100.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/load_error.hpp"
#include "data/reference_loaders.hpp"

namespace {

using namespace quellmar;

struct Loader {
  const char* file;
  LoadStatus (*decode)(Bytes, const std::string&, ReferenceData&);
  std::size_t blockEnd;  // the bytes a whole block needs
};

constexpr Loader loaders[] = {
    {"PLANET.NM", decodePlanetNames, 10000}, {"XYPLAN.DAT", decodeStarChart, 3000},
    {"HULLSPEC.DAT", decodeHullSpecs, 6300}, {"BEAMSPEC.DAT", decodeBeamSpecs, 360},
    {"TORPSPEC.DAT", decodeTorpSpecs, 380},  {"ENGSPEC.DAT", decodeEngineSpecs, 594},
    {"TRUEHULL.DAT", decodeTrueHulls, 440},  {"RACE.NM", decodeRaceNames, 682},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto reference = std::make_unique<ReferenceData>();
  for (const Loader& loader : loaders) {
    const LoadStatus status = loader.decode(Bytes(data, size), loader.file, *reference);
    const bool whole = size >= loader.blockEnd;
    if (whole == status.has_value() || (status && exitCodeOf(*status) != 100)) {
      std::fprintf(stderr, "reference fuzzer: %s of %zu bytes %s\n", loader.file, size,
                   status ? "refused" : "loaded");
      std::abort();
    }
  }
  return 0;
}
