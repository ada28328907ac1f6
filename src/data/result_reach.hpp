// How much of a turn file can ever be read: the section table bounds every section,
// the message index every text. Nothing beyond is read, and never more than the limit.
#pragma once

#include <cstddef>

#include "data/byte_reader.hpp"

namespace quellmar {

// A real turn file is well under a megabyte; one that needs more is damaged.
inline constexpr std::size_t resultFileLimit = std::size_t{64} << 20;

// The bytes from the start that decoding can reach, given those read so far: the
// table first, then every section it locates, then the message texts the index locates.
std::size_t resultBytesWanted(Bytes readSoFar);

}  // namespace quellmar
