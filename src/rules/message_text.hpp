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

// The message page p shows lines p to p + 11 in the view window's twelve rows.
inline constexpr std::size_t messageWindowRows = 12;
// PgDn takes every message this far; only a longer one goes on.
inline constexpr std::uint16_t lastShortMessagePage = 10;

// The line (1-based) whose row holds the box's bottom border: the one after the
// last line end, or, when the text ends without one, the one below its last line,
// so that line stays readable.
std::size_t messageBorderLine(std::span<const std::uint8_t> stored);

// The last page PgDn reaches on this message: 10, or for a longer message the page
// with the bottom border on the window's last row.
std::uint16_t lastPageOfMessage(std::span<const std::uint8_t> stored);

// The page that shows `line` (1-based) in the window: `page` itself when it does,
// otherwise the nearest page that does.
std::uint16_t messagePageShowing(std::size_t line, std::uint16_t page);

}  // namespace quellmar
