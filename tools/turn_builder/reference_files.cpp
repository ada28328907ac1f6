// Lays out the reference files as the game stores them and writes game directories.
#include "turn_builder/reference_files.hpp"

#include <fstream>
#include <span>
#include <stdexcept>

namespace quellmar::builder {
namespace {

// Builds a file of N fixed-size entries with no header or count: entry n occupies bytes n * size
// up to (n + 1) * size, in array order. The buffer starts zeroed, so a byte that `encode` leaves
// alone stays 0. Each call of `encode` gets a view of its own slice only.
template <typename Entry, std::size_t N, typename Encode>
FileBytes table(const std::array<Entry, N>& entries, std::size_t size, Encode encode) {
  FileBytes bytes(N * size);
  for (std::size_t n = 0; n < N; ++n)
    encode(entries[n], MutableBytes(bytes).subspan(n * size, size));
  return bytes;
}

// Places the names back to back from `offset`, Width bytes apart. It does not size the buffer, so
// the caller has to give `bytes` its full length first.
template <std::size_t Width, std::size_t N>
void writeNames(FileBytes& bytes, std::size_t offset,
                const std::array<std::array<char, Width>, N>& names) {
  for (std::size_t n = 0; n < N; ++n) writeChars(bytes, offset + n * Width, names[n]);
}

}  // namespace

std::map<std::string, FileBytes> buildReferenceFiles(const ReferenceData& reference) {
  std::map<std::string, FileBytes> files;
  FileBytes& planets = files["PLANET.NM"];
  planets.resize(planetNameCount * 20);
  writeNames(planets, 0, reference.planetNames);
  files["XYPLAN.DAT"] = table(reference.starChart, star_chart_layout::size, encodeStarChartEntry);
  files["HULLSPEC.DAT"] = table(reference.hullSpecs, hull_spec_layout::size, encodeHullSpec);
  files["BEAMSPEC.DAT"] = table(reference.beamSpecs, beam_spec_layout::size, encodeBeamSpec);
  files["TORPSPEC.DAT"] = table(reference.torpSpecs, torp_spec_layout::size, encodeTorpSpec);
  files["ENGSPEC.DAT"] = table(reference.engineSpecs, engine_spec_layout::size, encodeEngineSpec);
  // Each hull is a row of hullSlotCount words without a layout constant of its own, hence the
  // factor of 2 bytes per word.
  files["TRUEHULL.DAT"] =
      table(reference.trueHulls, hullSlotCount * 2,
            [](const HullSlots& slots, MutableBytes bytes) { writeWords(bytes, 0, slots); });
  FileBytes& races = files["RACE.NM"];
  // The blanks go in before the names: assign() replaces the whole content, so a later call would
  // wipe them. Whatever the two name tables do not cover stays blank.
  races.assign(race_names_layout::fileSize, ' ');
  writeNames(races, race_names_layout::shortNames, reference.raceShortNames);
  writeNames(races, race_names_layout::adjectives, reference.raceAdjectives);
  return files;
}

// Replaces an existing file. Binary mode keeps bytes of value 10 from being expanded to a line end
// pair on Windows. The single test after the write also catches a failed open, since the stream is
// then already in a failed state and write() does nothing.
void writeFile(const std::filesystem::path& path, const FileBytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void writeGameDirectory(const std::filesystem::path& directory, const ResultData& result,
                        const ReferenceData& reference, const ResultLayoutOptions& layout,
                        const std::string& rstName) {
  std::filesystem::create_directories(directory);
  for (const auto& [name, bytes] : buildReferenceFiles(reference))
    writeFile(directory / name, bytes);
  writeFile(directory / rstName, buildResultFile(result, layout));
}

}  // namespace quellmar::builder
