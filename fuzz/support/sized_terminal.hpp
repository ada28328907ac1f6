// A terminal of a fuzzed size for the browse loop: its keyboard plays the fuzzed
// keys (the resize word, 0 then scan code 255, takes the next three bytes as the
// terminal's new size) and then Esc for ever; its display checks every pass it is
// handed: the 80 x 25 page model or, for a page on the whole terminal as large as
// the frame, a grid of exactly the terminal's size, its cursor on it, and no cell
// shown as a control character nor a bell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "screen/display.hpp"
#include "screen/keyboard.hpp"
#include "support/program_input.hpp"

namespace quellmar::fuzzing {

inline constexpr int widestTerminal = 510;
inline constexpr int highestTerminal = 255;

// Three bytes, two for the columns and one for the rows, as a size up to the largest.
GridSize terminalSizeFrom(const std::uint8_t* bytes);

struct SizedTerminal {
  Bytes keys;
  GridSize size;
  bool keysWaiting = false;
  std::optional<std::uint8_t> firstKey;  // pressed before the fuzzed keys
  bool scanCodeNext = false;             // the key before was the 0 of an extended key
  std::size_t next = 0;

  std::uint8_t take();
};

// The terminal of the three size bytes that start `sizeAndKeys`, playing at most
// `keyLimit` of the keys after them; nothing when the size bytes are missing.
std::optional<SizedTerminal> sizedTerminalFrom(Bytes sizeAndKeys, std::size_t keyLimit,
                                               bool keysWaiting);

// Both read the terminal, which must outlive them; `target` names the fuzz target
// in a report.
Keyboard sizedKeyboard(SizedTerminal& terminal);
Display checkedDisplay(SizedTerminal& terminal, const char* target);

}  // namespace quellmar::fuzzing
