// A keyboard that plays the fuzzed keys and then presses Esc for ever, so every
// browse loop ends, whatever the keys left it doing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "screen/keyboard.hpp"

namespace quellmar::fuzzing {

struct FuzzKeyboard {
  std::span<const std::uint8_t> keys;
  bool keysWaiting = false;  // what keyWaiting answers while keys remain
  std::size_t next = 0;

  // The Keyboard reads this object; it must outlive the returned value.
  Keyboard keyboard();
};

}  // namespace quellmar::fuzzing
