// Writes the eight reference files from field values, and a whole game directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "turn_builder/result_file.hpp"

namespace quellmar::builder {

using FileBytes = std::vector<std::uint8_t>;

// File name (upper case, as the game names them) to contents, each exactly as long as
// the block its loader reads (RACE.NM: 682 bytes, the first 330 filled with blanks).
std::map<std::string, FileBytes> buildReferenceFiles(const ReferenceData& reference);

void writeFile(const std::filesystem::path& path, const FileBytes& bytes);

// Creates `directory` when needed and writes the reference files and the turn file
// `rstName` into it.
void writeGameDirectory(const std::filesystem::path& directory, const ResultData& result,
                        const ReferenceData& reference, const ResultLayoutOptions& layout = {},
                        const std::string& rstName = "turn1.rst");

}  // namespace quellmar::builder
