/*
 * Plays fuzzed keys to the browse loop and checks each frame that comes back. The SizedTerminal is
 * the state both sides share: take() walks through its keys and may change its size, and the
 * display reports that size to the loop and holds the next frame against it.
 */
#include "support/sized_terminal.hpp"

#include <algorithm>

#include "screen/text_screen.hpp"
#include "support/output_checks.hpp"

namespace quellmar::fuzzing {
namespace {

[[noreturn]] void failAt(const char* target, const char* what, int width, int height) {
  // Packs both numbers into the one a report has room for: 80 by 25 shows as 80025.
  fail(target, what, static_cast<std::size_t>(width) * 1000 + static_cast<std::size_t>(height));
}

}  // namespace

GridSize terminalSizeFrom(const std::uint8_t* bytes) {
  // The low byte of the columns comes first: 44, 1, 50 gives 300 by 50. Larger values wrap, so
  // 255, 255 is 65535 % 511, or 127 columns.
  return {(bytes[0] | bytes[1] << 8) % (widestTerminal + 1), bytes[2] % (highestTerminal + 1)};
}

std::optional<SizedTerminal> sizedTerminalFrom(Bytes sizeAndKeys, std::size_t keyLimit,
                                               bool keysWaiting) {
  if (sizeAndKeys.size() < 3) return std::nullopt;
  const Bytes keys = sizeAndKeys.subspan(3);
  return SizedTerminal{.keys = keys.first(std::min(keys.size(), keyLimit)),
                       .size = terminalSizeFrom(sizeAndKeys.data()),
                       .keysWaiting = keysWaiting};
}

std::uint8_t SizedTerminal::take() {
  if (firstKey) {
    const std::uint8_t key = *firstKey;
    firstKey.reset();
    return key;
  }
  if (next >= keys.size()) return escapeKey;
  const std::uint8_t key = keys[next++];
  // With fewer than three bytes left the size stays as it is, and those bytes are played as keys.
  if (scanCodeNext && key == scan::terminalResized && next + 3 <= keys.size()) {
    size = terminalSizeFrom(&keys[next]);
    next += 3;
  }
  // Set after the resize test, which needs the flag as the key before left it. A 0 that is itself
  // a scan code starts no new pair, so 0, 0, 255 does not resize.
  scanCodeNext = key == 0 && !scanCodeNext;
  return key;
}

Keyboard sizedKeyboard(SizedTerminal& terminal) {
  Keyboard keyboard;
  keyboard.waitForKey = [&terminal] { return terminal.take(); };
  keyboard.keyWaiting = [&terminal] {
    return terminal.next >= terminal.keys.size() || terminal.keysWaiting;
  };
  return keyboard;
}

Display checkedDisplay(SizedTerminal& terminal, const char* target) {
  Display display;
  display.size = [&terminal] { return terminal.size; };
  display.present = [&terminal, target](const CellFrame& frame) {
    // The size the loop asked for at the start of this pass: keys change it only
    // between passes.
    const GridSize size = terminal.size;
    // GridSize{} stands for the page model, which is accepted at any terminal size.
    if (frame.size != GridSize{} && frame.size != size)
      failAt(target, "a frame of neither the page model's nor the terminal's size",
             frame.size.width, frame.size.height);
    if (frame.size != GridSize{} && (size.width < screenColumns || size.height < screenRows))
      failAt(target, "a whole-terminal page on a terminal smaller than the frame", size.width,
             size.height);
    // Has to come before the last check, which reads the cells.
    if (frame.cells == nullptr)
      failAt(target, "a frame without cells", frame.size.width, frame.size.height);
    if (!frame.cursorHidden && (frame.cursorX < 1 || frame.cursorX > frame.size.width ||
                                frame.cursorY < 1 || frame.cursorY > frame.size.height))
      failAt(target, "a cursor off the frame", frame.cursorX, frame.cursorY);
    checkNothingControlPresented(target, frame);
  };
  return display;
}

}  // namespace quellmar::fuzzing
