// loadResultFile: the turn file read as far as its sections reach, then every section
// decoded from memory in the order of the section table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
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

// The section table's entries, in the order of the file.
namespace table_entry {
inline constexpr std::size_t ships = 0;
inline constexpr std::size_t targets = 1;
inline constexpr std::size_t planets = 2;
inline constexpr std::size_t starbases = 3;
inline constexpr std::size_t turnInfo = 6;
}  // namespace table_entry

// Which of the section table's sections to decode: bit `entry` for each.
using SectionSet = std::uint8_t;
constexpr SectionSet sectionBit(std::size_t entry) {
  return static_cast<SectionSet>(1u << entry);
}
inline constexpr SectionSet allSections = 0xff;

// Reads the piece of the file at `offset` into `into`; false when it cannot.
using ByteRangeReader = std::function<bool(std::size_t offset, std::span<std::uint8_t> into)>;

// Only the sections `wanted` names, from a file of `fileSize` bytes read piece by
// piece as far as they need, with the same checks as decodeResultFile: a file that
// ends early is reported and nothing outside it is asked for. The other sections
// of `result` are left as they were.
LoadStatus loadResultSections(std::size_t fileSize, const ByteRangeReader& read,
                              const std::string& fileName, SectionSet wanted, ResultData& result);

}  // namespace quellmar
