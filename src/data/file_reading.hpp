// Reading a file whole into memory, and finding a reference file whose name differs
// only in case (files copied from a DOS machine are often lower case).
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quellmar {

struct FileContents {
  enum class Status { read, cannotOpen, readFailed } status = Status::read;
  std::vector<std::uint8_t> bytes;
  std::string systemMessage;  // for readFailed
};

// Reads at most `limit` bytes from the start. A directory cannot be opened.
FileContents readFileBytes(const std::string& path,
                           std::size_t limit = std::numeric_limits<std::size_t>::max());

// `name` if it exists; otherwise, for a bare name, the one entry of the current
// directory that matches it ignoring case (the first in name order); else `name`.
std::string findIgnoringCase(const std::string& name);

}  // namespace quellmar
