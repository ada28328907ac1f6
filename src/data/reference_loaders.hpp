// The eight reference loaders. Each reads its block from the start of its file (the
// race names from byte 330) and fills its member of ReferenceData, or says why not.
#pragma once

#include <string>

#include "data/byte_reader.hpp"
#include "data/load_error.hpp"
#include "data/reference_data.hpp"

namespace quellmar {

// How a name is opened: the game's fixed names also match a file whose name differs
// only in case; a name typed by the user is opened exactly.
enum class NameMatch { exact, ignoreCaseWhenMissing };

LoadStatus loadPlanetNames(const std::string& fileName, ReferenceData& reference,
                           NameMatch match = NameMatch::ignoreCaseWhenMissing);
LoadStatus loadStarChart(const std::string& fileName, ReferenceData& reference,
                         NameMatch match = NameMatch::exact);
LoadStatus loadHullSpecs(const std::string& fileName, ReferenceData& reference,
                         NameMatch match = NameMatch::ignoreCaseWhenMissing);
LoadStatus loadBeamSpecs(const std::string& fileName, ReferenceData& reference,
                         NameMatch match = NameMatch::ignoreCaseWhenMissing);
LoadStatus loadTorpSpecs(const std::string& fileName, ReferenceData& reference,
                         NameMatch match = NameMatch::ignoreCaseWhenMissing);
LoadStatus loadEngineSpecs(const std::string& fileName, ReferenceData& reference,
                           NameMatch match = NameMatch::ignoreCaseWhenMissing);
LoadStatus loadTrueHulls(const std::string& fileName, ReferenceData& reference,
                         NameMatch match = NameMatch::ignoreCaseWhenMissing);
LoadStatus loadRaceNames(const std::string& fileName, ReferenceData& reference,
                         NameMatch match = NameMatch::ignoreCaseWhenMissing);

// The decoding half of each loader, from the file's bytes; `fileName` only names the
// file in an error.
LoadStatus decodePlanetNames(Bytes file, const std::string& fileName, ReferenceData& reference);
LoadStatus decodeStarChart(Bytes file, const std::string& fileName, ReferenceData& reference);
LoadStatus decodeHullSpecs(Bytes file, const std::string& fileName, ReferenceData& reference);
LoadStatus decodeBeamSpecs(Bytes file, const std::string& fileName, ReferenceData& reference);
LoadStatus decodeTorpSpecs(Bytes file, const std::string& fileName, ReferenceData& reference);
LoadStatus decodeEngineSpecs(Bytes file, const std::string& fileName, ReferenceData& reference);
LoadStatus decodeTrueHulls(Bytes file, const std::string& fileName, ReferenceData& reference);
LoadStatus decodeRaceNames(Bytes file, const std::string& fileName, ReferenceData& reference);

}  // namespace quellmar
