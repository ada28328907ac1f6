/*
 * Cuts the counted patches off the fuzzed bytes, then overwrites single bytes in a copy of the
 * turn.
 */
#include "support/turn_patches.hpp"

namespace quellmar::fuzzing {
namespace {

constexpr std::size_t patchBytes = 4;

}  // namespace

std::optional<PatchedKeys> splitPatchedKeys(Bytes keys) {
  if (keys.empty()) return std::nullopt;
  const std::size_t patchLength = std::size_t{keys[0]} * patchBytes;
  // A count of 2 needs at least 1 + 8 + 3 = 12 bytes.
  if (keys.size() < 1 + patchLength + 3) return std::nullopt;
  return PatchedKeys{keys.subspan(1, patchLength), keys.subspan(1 + patchLength)};
}

const std::vector<std::uint8_t>& patchedTurn(Bytes turn, Bytes patches) {
  static std::vector<std::uint8_t> bytes;
  bytes.assign(turn.begin(), turn.end());
  // With no bytes, the modulo below would divide by zero.
  if (bytes.empty()) return bytes;
  for (std::size_t at = 0; at + patchBytes <= patches.size(); at += patchBytes) {
    const std::size_t offset = static_cast<std::size_t>(patches[at]) |
                               static_cast<std::size_t>(patches[at + 1]) << 8 |
                               static_cast<std::size_t>(patches[at + 2]) << 16;
    // Patches apply in order, so the last one to hit a byte wins.
    bytes[offset % bytes.size()] = patches[at + 3];
  }
  return bytes;
}

}  // namespace quellmar::fuzzing
