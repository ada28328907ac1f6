// loadResultFile: the turn file read as far as its sections reach, then every section
// decoded from memory in the order of the section table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/byte_reader.hpp"
#include "data/load_error.hpp"
#include "data/result_data.hpp"

namespace quellmar {

// Opens `fileName` exactly as given and fills `result`, or says why it cannot. When
// `fileBytes` is given it receives the bytes decoded: the file as far as its
// sections and messages reach, which is all of a sound file's turn.
LoadStatus loadResultFile(const std::string& fileName, ResultData& result,
                          std::vector<std::uint8_t>* fileBytes = nullptr);

// The decoding half, from the file's bytes; `fileName` only names the file in an error.
LoadStatus decodeResultFile(Bytes file, const std::string& fileName, ResultData& result);

}  // namespace quellmar
