// Reference files are bare arrays of fixed-size records: check the size once, then
// decode every entry; nothing is validated, keys are checked where they are used.
#include "data/reference_loaders.hpp"

#include "data/file_reading.hpp"

namespace quellmar {
namespace {

// A block of `count` records of `size` bytes starting at `start`; a short file names
// the entry that it ends inside.
template <typename Table, typename Decode>
LoadStatus decodeTable(Bytes file, const std::string& fileName, std::size_t start, std::size_t size,
                       const char* entryName, Table& table, Decode decode) {
  // The end of the block counted from the start of the file, with the skipped bytes before `start`
  // included. A longer file is accepted and its tail ignored.
  const std::size_t needed = start + table.size() * size;
  if (file.size() < needed) {
    // Counts the whole entries present: a hull file of 130 bytes gives 130 / 60 = 2, so the error
    // names hull 3. A file that ends before `start` must give 0, since the unsigned subtraction
    // would wrap to a huge number.
    const std::size_t inside = file.size() < start ? 0 : (file.size() - start) / size;
    return LoadError{LoadFailure::endsEarly, fileName,
                     std::string(entryName) + " " + std::to_string(inside + 1),
                     static_cast<long long>(file.size())};
  }
  // The check above covers the last entry, so no subspan can pass the end. As it comes before the
  // first write, a file that is too short leaves this table as it was.
  for (std::size_t n = 0; n < table.size(); ++n)
    table[n] = decode(file.subspan(start + n * size, size));
  return std::nullopt;
}

// Makes a decoder for entries that are bare characters without a field list. N must match both the
// table's element type and the entry size given to decodeTable.
template <std::size_t N>
auto charsDecoder() {
  return [](Bytes bytes) { return readChars<N>(bytes, 0); };
}

using Decoder = LoadStatus (*)(Bytes, const std::string&, ReferenceData&);

// Opens the file, reads it up to `blockEnd` and hands the bytes to `decoder`. `blockEnd` must
// reach at least as far as the decoder needs, or a complete file would be reported as ending
// early.
LoadStatus loadReferenceFile(const std::string& fileName, ReferenceData& reference, NameMatch match,
                             std::size_t blockEnd, Decoder decoder) {
  if (fileName.empty()) return LoadError{LoadFailure::notSpecified, fileName, "", 0};
  // The name as it stands first; only a name that cannot be opened is looked for
  // ignoring case, which gives the same file as looking first, one call cheaper.
  std::string path = fileName;
  FileContents contents = readFileBytes(path, blockEnd);
  // A file that opens but fails while being read is not searched for under another spelling; that
  // failure is reported below.
  if (contents.status == FileContents::Status::cannotOpen && match != NameMatch::exact) {
    path = findIgnoringCase(fileName);
    // An unchanged name means the search found no other spelling, and opening it again would
    // repeat the same failure.
    if (path != fileName) contents = readFileBytes(path, blockEnd);
  }
  // Judges the last attempt made, and reports the name as the caller gave it, because no file was
  // opened.
  if (contents.status == FileContents::Status::cannotOpen)
    return LoadError{LoadFailure::notFound, fileName, "", 0};
  if (contents.status == FileContents::Status::readFailed)
    return LoadError{LoadFailure::readFailed, path, contents.systemMessage, 0};
  // Passes `path`, so a decoding error names the spelling that was really opened.
  return decoder(contents.bytes, path, reference);
}

}  // namespace

LoadStatus decodePlanetNames(Bytes file, const std::string& fileName, ReferenceData& reference) {
  return decodeTable(file, fileName, 0, 20, "planet name", reference.planetNames,
                     charsDecoder<20>());
}
LoadStatus decodeStarChart(Bytes file, const std::string& fileName, ReferenceData& reference) {
  return decodeTable(file, fileName, 0, star_chart_layout::size, "star chart entry",
                     reference.starChart, decodeStarChartEntry);
}
LoadStatus decodeHullSpecs(Bytes file, const std::string& fileName, ReferenceData& reference) {
  return decodeTable(file, fileName, 0, hull_spec_layout::size, "hull", reference.hullSpecs,
                     decodeHullSpec);
}
LoadStatus decodeBeamSpecs(Bytes file, const std::string& fileName, ReferenceData& reference) {
  return decodeTable(file, fileName, 0, beam_spec_layout::size, "beam weapon", reference.beamSpecs,
                     decodeBeamSpec);
}
LoadStatus decodeTorpSpecs(Bytes file, const std::string& fileName, ReferenceData& reference) {
  return decodeTable(file, fileName, 0, torp_spec_layout::size, "torpedo type", reference.torpSpecs,
                     decodeTorpSpec);
}
LoadStatus decodeEngineSpecs(Bytes file, const std::string& fileName, ReferenceData& reference) {
  return decodeTable(file, fileName, 0, engine_spec_layout::size, "engine", reference.engineSpecs,
                     decodeEngineSpec);
}
// Each entry is a player's whole row of 40 bytes. A file of 130 bytes holds three rows, and the
// error reads "the hull slots of player 4".
LoadStatus decodeTrueHulls(Bytes file, const std::string& fileName, ReferenceData& reference) {
  return decodeTable(file, fileName, 0, hullSlotCount * 2, "the hull slots of player",
                     reference.trueHulls,
                     [](Bytes bytes) { return readWords<hullSlotCount>(bytes, 0); });
}
// Two tables from one file, each with its own size check. A file of 600 bytes fills the short
// names, which end at 550, then fails at adjective (600 - 550) / 12 + 1 = 5, so the short names
// stay changed although an error is returned.
LoadStatus decodeRaceNames(Bytes file, const std::string& fileName, ReferenceData& reference) {
  namespace at = race_names_layout;
  if (auto error = decodeTable(file, fileName, at::shortNames, at::shortNameSize, "race name",
                               reference.raceShortNames, charsDecoder<at::shortNameSize>()))
    return error;
  return decodeTable(file, fileName, at::adjectives, at::adjectiveSize, "race adjective",
                     reference.raceAdjectives, charsDecoder<at::adjectiveSize>());
}

// The limit, 500 * 20 = 10000 bytes, must agree with the entry size that decodePlanetNames uses.
LoadStatus loadPlanetNames(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, planetNameCount * 20, decodePlanetNames);
}
LoadStatus loadStarChart(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, planetNameCount * star_chart_layout::size,
                           decodeStarChart);
}
LoadStatus loadHullSpecs(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, hullCount * hull_spec_layout::size,
                           decodeHullSpecs);
}
LoadStatus loadBeamSpecs(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, beamCount * beam_spec_layout::size,
                           decodeBeamSpecs);
}
LoadStatus loadTorpSpecs(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, torpedoCount * torp_spec_layout::size,
                           decodeTorpSpecs);
}
LoadStatus loadEngineSpecs(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, engineCount * engine_spec_layout::size,
                           decodeEngineSpecs);
}
// The 2 is the size of a slot's word: 11 * 20 * 2 = 440 bytes, the same total that decodeTrueHulls
// asks for.
LoadStatus loadTrueHulls(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, raceCount * hullSlotCount * 2,
                           decodeTrueHulls);
}
// The limit counts from the start of the file, so it takes in the 330 bytes before the names as
// well as both blocks.
LoadStatus loadRaceNames(const std::string& fileName, ReferenceData& reference, NameMatch match) {
  return loadReferenceFile(fileName, reference, match, race_names_layout::fileSize,
                           decodeRaceNames);
}

}  // namespace quellmar
