#include "support/scripted_keyboard.hpp"

#include <stdexcept>

namespace quellmar::testing {

void ScriptedKeyboard::press(std::initializer_list<std::uint8_t> sequence) {
  keys.insert(keys.end(), sequence.begin(), sequence.end());
}

void ScriptedKeyboard::pressScan(std::uint8_t scanCode) {
  press({0, scanCode});
}

Keyboard ScriptedKeyboard::keyboard() {
  Keyboard result;
  result.keyWaiting = [this] {
    ++looks;
    return !keys.empty() && looks >= visibleFromLook;
  };
  // A test that runs out of keys would wait for ever in the program: fail loudly.
  result.waitForKey = [this]() -> std::uint8_t {
    if (keys.empty()) throw std::runtime_error("scripted keyboard: no key left");
    const std::uint8_t key = keys.front();
    keys.pop_front();
    ++taken;
    return key;
  };
  return result;
}

}  // namespace quellmar::testing
