// The text of a message as the player reads it: every stored byte is the character
// raised by 13 (modulo 256), and the stored byte 26 ends a line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/turn_records.hpp"

namespace quellmar {

inline constexpr std::uint8_t storedLineEnd = 26;

// The code page 437 character a stored byte stands for; stored 0 to 12 give 243 to 255.
constexpr std::uint8_t decodeMessageByte(std::uint8_t stored) {
  return static_cast<std::uint8_t>(stored - 13);
}

// The stored bytes the entry keeps (at most the capacity of a message text).
std::span<const std::uint8_t> storedMessageText(const MessageEntry& entry);

// The decoded lines, line 1 first: one element per line end, each without it, and
// a last element for what follows the last line end (empty when the text ends with
// one). So a text without any byte gives one empty element. Characters are kept as
// the bytes they decode to, controls included: nothing is obeyed.
std::vector<std::string> decodeMessageLines(std::span<const std::uint8_t> stored);

}  // namespace quellmar
