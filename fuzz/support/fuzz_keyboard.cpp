#include "support/fuzz_keyboard.hpp"

namespace quellmar::fuzzing {

Keyboard FuzzKeyboard::keyboard() {
  Keyboard result;
  result.waitForKey = [this]() -> std::uint8_t {
    return next < keys.size() ? keys[next++] : escapeKey;
  };
  // Once the keys are played the Esc is always there.
  result.keyWaiting = [this] { return next >= keys.size() || keysWaiting; };
  return result;
}

}  // namespace quellmar::fuzzing
