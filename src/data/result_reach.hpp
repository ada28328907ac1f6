// How much of a turn file can ever be read: the section table bounds every section,
// the message index every text. Nothing beyond is read, and never more than the limit.
#pragma once

#include <cstddef>

#include "data/byte_reader.hpp"

namespace quellmar {

// The section table at the file's start: one 32-bit position (from 1) per section,
// in the order ships, targets, planets, starbases, messages, ship positions, turn
// information, combat recordings.
inline constexpr std::size_t sectionTableEntries = 8;
inline constexpr std::size_t sectionTableSize = 4 * sectionTableEntries;
inline constexpr std::size_t messageTableEntry = 4;

// A real turn file is well under a megabyte; one that needs more is damaged.
inline constexpr std::size_t resultFileLimit = std::size_t{64} << 20;

// The bytes from the start that decoding can reach, given those read so far: the
// table first, then every section it locates, then the message texts the index locates.
std::size_t resultBytesWanted(Bytes readSoFar);

}  // namespace quellmar
