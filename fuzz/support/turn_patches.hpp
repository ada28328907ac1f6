// An older turn made of the fuzzed turn with byte patches, for the targets that
// browse two turns. Of the bytes after the files, the first is the number of
// patches, each four bytes (a 24-bit little-endian offset into the turn, taken
// modulo its size, and the byte written there); the rest are the terminal's size
// and the keys, as sized_terminal.hpp reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "support/program_input.hpp"

namespace quellmar::fuzzing {

struct PatchedKeys {
  Bytes patches;      // whole patches only
  Bytes sizeAndKeys;  // at least the three size bytes
};

// Nothing when the bytes end before the patches and the size.
std::optional<PatchedKeys> splitPatchedKeys(Bytes keys);

// The turn's bytes with the patches written into them, the same buffer on every call.
const std::vector<std::uint8_t>& patchedTurn(Bytes turn, Bytes patches);

}  // namespace quellmar::fuzzing
