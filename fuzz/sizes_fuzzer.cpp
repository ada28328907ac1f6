// The browse loop at fuzzed terminal sizes, 0 to 510 columns by 0 to 255 rows, with
// the star chart open from the first key. The fuzzed bytes become the reference
// files and the turn file as for the whole program; of the bytes after them, the
// first three are the terminal's size (two for the columns, one for the rows) and
// the rest are keys, where the resize word (0, then scan code 255) takes the next
// three bytes as the terminal's new size. Besides the sanitizers, every pass must
// hand the terminal the page model or, while the chart is open on a terminal as
// large as the frame, a grid of exactly the terminal's size, its cursor on it, and
// no control character nor bell.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "screen/display.hpp"
#include "screen/keyboard.hpp"
#include "screen/text_screen.hpp"
#include "shell/browse_loop.hpp"
#include "shell/summary_frame.hpp"
#include "support/load_input.hpp"
#include "support/output_checks.hpp"

namespace {

using namespace quellmar;

[[noreturn]] void fail(const char* what, int width, int height) {
  fuzzing::fail("sizes", what,
                static_cast<std::size_t>(width) * 1000 + static_cast<std::size_t>(height));
}

constexpr int widest = 510;
constexpr int highest = 255;

GridSize sizeFrom(const std::uint8_t* bytes) {
  return {(bytes[0] | bytes[1] << 8) % (widest + 1), bytes[2] % (highest + 1)};
}

// 'C' first, then the fuzzed keys, then Esc for ever; the scan code of a resize
// word changes the terminal's size before the loop takes it.
struct SizedKeyboard {
  fuzzing::Bytes keys;
  GridSize size;
  bool keysWaiting = false;
  bool chartAsked = false;
  bool scanCodeNext = false;  // the key before was the 0 of an extended key
  std::size_t next = 0;

  std::uint8_t take() {
    if (!chartAsked) {
      chartAsked = true;
      return 'C';
    }
    if (next >= keys.size()) return escapeKey;
    const std::uint8_t key = keys[next++];
    if (scanCodeNext && key == scan::terminalResized && next + 3 <= keys.size()) {
      size = sizeFrom(&keys[next]);
      next += 3;
    }
    scanCodeNext = key == 0 && !scanCodeNext;
    return key;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  if (input.keys.size() < 3) return 0;
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;

  // Each pass at the largest size draws and checks 130,050 cells: a few keys
  // reach every page and resize often enough.
  constexpr std::size_t keyLimit = 64;
  const fuzzing::Bytes keys = input.keys.subspan(3);
  SizedKeyboard sized{keys.first(std::min(keys.size(), keyLimit)), sizeFrom(input.keys.data()),
                      (input.flags & fuzzing::keysWaitingFlag) != 0};
  Keyboard keyboard;
  keyboard.waitForKey = [&sized] { return sized.take(); };
  keyboard.keyWaiting = [&sized] { return sized.next >= sized.keys.size() || sized.keysWaiting; };

  auto screen = std::make_unique<TextScreen>(browseScreen());
  const ViewContext view{turn->result, turn->reference, turn->settings, *screen};
  drawSummaryFrame(view);
  Display display;
  display.size = [&sized] { return sized.size; };
  display.present = [&sized](const CellFrame& frame) {
    // The size the loop asked for at the start of this pass: keys change it only
    // between passes.
    const GridSize terminal = sized.size;
    if (frame.size != GridSize{} && frame.size != terminal)
      fail("a frame of neither the page model's nor the terminal's size", frame.size.width,
           frame.size.height);
    if (frame.size != GridSize{} &&
        (terminal.width < screenColumns || terminal.height < screenRows))
      fail("a whole-terminal page on a terminal smaller than the frame", terminal.width,
           terminal.height);
    if (frame.cells == nullptr) fail("a frame without cells", frame.size.width, frame.size.height);
    if (!frame.cursorHidden && (frame.cursorX < 1 || frame.cursorX > frame.size.width ||
                                frame.cursorY < 1 || frame.cursorY > frame.size.height))
      fail("a cursor off the frame", frame.cursorX, frame.cursorY);
    fuzzing::checkNothingControlPresented("sizes", frame);
  };
  runBrowseLoop(view, keyboard, display);
  return 0;
}
