// A keyboard for tests: keys from a queue, never waiting. Keys can be held back
// until the views have looked a number of times, to model a key that arrives
// while a view is busy.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "screen/keyboard.hpp"

namespace quellmar::testing {

struct ScriptedKeyboard {
  std::deque<std::uint8_t> keys;
  // The queued keys are seen only from this keyWaiting call on (1-based);
  // 0 shows them at once.
  int visibleFromLook = 0;
  int looks = 0;  // keyWaiting calls so far
  int taken = 0;  // keys taken so far

  void press(std::initializer_list<std::uint8_t> sequence);
  void pressScan(std::uint8_t scanCode);  // 0 and then the scan code

  // The Keyboard reads this object; it must outlive the returned value.
  Keyboard keyboard();
};

}  // namespace quellmar::testing
