// The whole program on the page model: the fuzzed bytes become the reference files,
// the turn file and the keys. A turn that loads is browsed with those keys, so every
// view, the storage page and every message and score page is drawn with hostile
// records. Besides the sanitizers, each pass must keep the frame: views write only
// into the view window, the record-name box and their part of the status bar; and
// what each pass hands the terminal must hold no control character nor ring a bell.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "screen/display.hpp"
#include "screen/text_screen.hpp"
#include "shell/browse_loop.hpp"
#include "shell/find_pages.hpp"
#include "shell/summary_frame.hpp"
#include "support/fuzz_keyboard.hpp"
#include "support/load_input.hpp"
#include "support/output_checks.hpp"

namespace {

using namespace quellmar;

bool viewsMayWrite(int column, int row, bool statusRowTaken) {
  // The find's answer keeps the whole status row until the key after it, which may end.
  if (statusRowTaken && row == 25) return true;
  const bool viewWindow = row >= 13 && row <= 24 && column >= 3;
  const bool nameBox = row == 7 && column >= 35 && column <= 54;
  // The views' part of the status bar is 45 to 77, but a long point value runs on to
  // the row's end, which the loop blanks on every pass.
  const bool statusPart = row == 25 && column >= 45;
  return viewWindow || nameBox || statusPart;
}

bool highlightBar(int column, int row) {
  return row >= 5 && row <= 11 && column >= 2 && column <= 21;
}

[[noreturn]] void fail(const char* what, int column, int row) {
  std::fprintf(stderr, "program fuzzer: %s at column %d, row %d\n", what, column, row);
  std::abort();
}

// Only the loop and the views draw after the frame, and nothing draws the frame again,
// so a cell a view wrote over stays wrong to the end: one look at the end finds it.
void checkFrameKept(const TextPage& frame, const TextPage& now, bool statusRowTaken) {
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      if (viewsMayWrite(column, row, statusRowTaken)) continue;
      const std::size_t cell = static_cast<std::size_t>((row - 1) * screenColumns + column - 1);
      // The loop repaints the highlight bar's colours, never its characters.
      if (highlightBar(column, row) ? frame[cell].character != now[cell].character
                                    : frame[cell] != now[cell])
        fail("a view wrote over the frame", column, row);
    }
  }
}

void checkWindow(const TextScreen& now) {
  const TextWindow& window = now.window;
  if (window.left != 3 || window.top != 13 || window.bottom != 24 ||
      (window.right != 78 && window.right != 80))
    fail("a view left another window", window.right, window.bottom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ProgramInput input = fuzzing::splitProgramInput({data, size});
  LoadedTurn* turn = fuzzing::emptyTurn();
  if (!fuzzing::loadProgramInput(input, *turn)) return 0;

  // Enough keys to reach every section, page and record kind; more only slow the search.
  constexpr std::size_t keyLimit = 256;
  fuzzing::FuzzKeyboard keys{input.keys.first(std::min(input.keys.size(), keyLimit)),
                             (input.flags & fuzzing::keysWaitingFlag) != 0};
  const Keyboard keyboard = keys.keyboard();
  auto screen = std::make_unique<TextScreen>(browseScreen());
  const ViewContext view{turn->result, turn->reference, turn->settings, *screen};
  drawSummaryFrame(view);
  const auto frame = std::make_unique<TextPage>(screen->page);
  BrowseState state;
  BrowsePages pages;
  const Page* lastDrawn = nullptr;
  const Display display{
      [](const CellFrame& shown) { fuzzing::checkNothingControlPresented("program", shown); },
      nullptr};
  do {
    drawBrowsePass(view, state, pages, keyboard.keyWaiting);
    presentBrowsePass(view, state, display);
    lastDrawn = state.openPage;
    checkWindow(*screen);
  } while (takeBrowseKey(view, state, pages, keyboard));
  checkFrameKept(*frame, screen->page, lastDrawn == &pages.notFound);
  return 0;
}
