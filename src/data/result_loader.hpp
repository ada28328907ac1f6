// loadResultFile: the turn file read as far as its sections reach, then every section
// decoded from memory in the order of the section table.
#pragma once

#include <string>

#include "data/byte_reader.hpp"
#include "data/load_error.hpp"
#include "data/result_data.hpp"

namespace quellmar {

// Opens `fileName` exactly as given and fills `result`, or says why it cannot.
LoadStatus loadResultFile(const std::string& fileName, ResultData& result);

// The decoding half, from the file's bytes; `fileName` only names the file in an error.
LoadStatus decodeResultFile(Bytes file, const std::string& fileName, ResultData& result);

}  // namespace quellmar
