// The keyboard as the views and the browse loop see it. The shell sets it: the
// terminal backend in the program, a scripted queue in tests.
// Keys are a character, or 0 followed by a scan code on the next call.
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
}  // namespace scan

inline constexpr std::uint8_t escapeKey = 27;

struct Keyboard {
  std::function<std::uint8_t()> waitForKey;  // takes the next key, waiting for one
  std::function<bool()> keyWaiting;          // looks, takes nothing
  // Waits until a key is waiting, without taking it (the storage page).
  std::function<void()> waitUntilKeyWaiting;
};

}  // namespace quellmar
