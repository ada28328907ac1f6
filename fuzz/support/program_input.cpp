/*
 * Splits one buffer into flags, length-prefixed files and keys, and joins such pieces back into
 * one. The split copies nothing: the parts are views into the input, which must outlive them.
 */
#include "support/program_input.hpp"

#include <algorithm>

namespace quellmar::fuzzing {
namespace {

Bytes takePart(Bytes& rest) {
  std::uint32_t length = 0;
  // With fewer than four bytes left, the missing high bytes count as zero: a final 05 01 gives
  // length 261, cut to an empty part.
  for (std::size_t i = 0; i < 4 && !rest.empty(); ++i) {
    length |= static_cast<std::uint32_t>(rest[0]) << (8 * i);
    rest = rest.subspan(1);
  }
  const Bytes part = rest.first(std::min<std::size_t>(length, rest.size()));
  rest = rest.subspan(part.size());
  return part;
}

void appendPart(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& part) {
  const auto length = static_cast<std::uint32_t>(part.size());
  for (std::size_t i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  out.insert(out.end(), part.begin(), part.end());
}

}  // namespace

ProgramInput splitProgramInput(Bytes data) {
  ProgramInput input;
  if (data.empty()) return input;
  input.flags = data[0];
  Bytes rest = data.subspan(1);
  // Each call moves rest past the part it took, so the order of calls is the order of the layout.
  for (Bytes& file : input.referenceFiles) file = takePart(rest);
  input.resultFile = takePart(rest);
  input.keys = rest;
  return input;
}

std::vector<std::uint8_t> joinProgramInput(
    std::uint8_t flags, const std::array<std::vector<std::uint8_t>, referenceFileCount>& files,
    const std::vector<std::uint8_t>& resultFile, const std::vector<std::uint8_t>& keys) {
  std::vector<std::uint8_t> out{flags};
  for (const auto& file : files) appendPart(out, file);
  appendPart(out, resultFile);
  out.insert(out.end(), keys.begin(), keys.end());
  return out;
}

}  // namespace quellmar::fuzzing
