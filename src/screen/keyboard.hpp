// The keyboard as the browse loop sees it. The shell sets it: the terminal
// backend in the program, a scripted queue in tests. Only the loop reads keys;
// a page is given `keyWaiting` alone.
// Keys are a character, or 0 followed by a scan code on the next call (and, for a
// pasted character, the character on the call after).
#pragma once

#include <cstdint>
#include <functional>

namespace quellmar {

namespace scan {
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t pageUp = 73;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t pageDown = 81;
// Not a key: after a 0, word that the terminal changed size. No PC key sends it.
inline constexpr std::uint8_t terminalResized = 255;
// Not a key either: after a 0, the next byte is a character that came in a paste,
// which only a page that takes typed text uses.
inline constexpr std::uint8_t pasted = 254;
}  // namespace scan

inline constexpr std::uint8_t escapeKey = 27;
inline constexpr std::uint8_t enterKey = 13;
inline constexpr std::uint8_t lineFeedKey = 10;  // what some terminals send for Enter

// Looks whether a key is waiting; takes nothing and presents nothing.
using KeyWaiting = std::function<bool()>;

struct Keyboard {
  std::function<std::uint8_t()> waitForKey;  // takes the next key, waiting for one
  KeyWaiting keyWaiting;
};

}  // namespace quellmar
