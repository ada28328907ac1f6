// Writes turn files byte by byte from field values, also broken ones, so that tests
// and the demo need no file from elsewhere.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/result_data.hpp"

namespace quellmar::builder {

// The eight sections in the order of the section table.
enum class Section : std::size_t {
  ships,
  targets,
  planets,
  starbases,
  messages,
  shipPositions,
  turnInfo,
  combat,
};
inline constexpr std::size_t sectionCount = 8;

struct ResultLayoutOptions {
  // 1-based position at which a section's bytes are written; unset: appended after
  // everything placed so far, in table order. A position past the current end pads
  // the file with zero bytes up to it.
  std::array<std::optional<std::int32_t>, sectionCount> sectionPositions{};
  // A value written into the section table in place of the section's real position
  // (0, negative, beyond the end): the section's bytes are still written.
  std::array<std::optional<std::int32_t>, sectionCount> tableEntries{};
  // A count written in place of the real one for the six counted sections (messages
  // and combat included); the records written are still those of ResultData.
  std::array<std::optional<std::uint16_t>, sectionCount> countOverrides{};
  // Message texts go right after the section table, before every section.
  bool messageTextsFirst = false;
  // Per message (index n - 1): a 1-based position for its text; unset: after all
  // sections (or after the table with messageTextsFirst).
  std::vector<std::optional<std::int32_t>> messagePositions;
  // Per message: stored bytes written in place of the entry's text, its `length`
  // taken from their size (to write texts longer than a message holds).
  std::vector<std::optional<std::vector<std::uint8_t>>> messageTexts;
  // Per message: a `length` written into the index in place of the real one.
  std::vector<std::optional<std::uint16_t>> messageLengths;
  // The finished file is cut to this many bytes.
  std::optional<std::size_t> truncateAt;
};

// The file, and where its pieces ended up (1-based), so tests can cut at a byte.
struct ResultFileImage {
  std::vector<std::uint8_t> bytes;
  std::array<std::int32_t, sectionCount> sectionPositions{};
  std::vector<std::int32_t> messagePositions;
};

ResultFileImage buildResultImage(const ResultData& result, const ResultLayoutOptions& options = {});
std::vector<std::uint8_t> buildResultFile(const ResultData& result,
                                          const ResultLayoutOptions& options = {});

// Stored message form: every character raised by 13, '\n' becomes the line end 26.
std::vector<std::uint8_t> encodeMessageText(std::string_view text);
// Sets `length` and the kept text of an entry from stored bytes (at most 860 kept).
void setMessageText(MessageEntry& entry, const std::vector<std::uint8_t>& stored);

// A character field of exactly N characters, padded with `pad` (blank or NUL).
template <std::size_t N>
std::array<char, N> chars(std::string_view text, char pad = ' ') {
  std::array<char, N> field{};
  for (std::size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : pad;
  return field;
}

}  // namespace quellmar::builder
