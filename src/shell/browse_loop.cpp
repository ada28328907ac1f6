#include "shell/browse_loop.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "screen/colours.hpp"
#include "shell/frame_keys.hpp"
#include "shell/turn_steps.hpp"
#include "views/status_row.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

// The records of each section as the menu counts them; the scores have pages.
constexpr std::uint16_t ResultData::*recordCounts[sectionCount] = {
    &ResultData::shipCount,
    &ResultData::planetCount,
    &ResultData::starbaseCount,
    &ResultData::targetCount,
    &ResultData::messageCount,
    &ResultData::combatCount,
    nullptr,
};

bool wholeTerminalOpen(const BrowseState& state) {
  return state.openPage != nullptr && state.openPage->wholeTerminal;
}

const Page& sectionPage(const BrowsePages& pages, const BrowseState& state) {
  return pages.sections[static_cast<std::size_t>(state.currentSection - 1)];
}

Key readKey(const Keyboard& keyboard) {
  const std::uint8_t code = keyboard.waitForKey();
  if (code != 0) return Key{false, code};
  return Key{true, keyboard.waitForKey()};
}

KeyAnswer askPage(const Page& page, const ViewContext& view, BrowseState& state, BrowsePages& pages,
                  Key key) {
  return page.answer != nullptr ? page.answer(view, state, pages, key) : KeyAnswer::passed;
}

// The terminal shows its size notice in place of what the last pass drew when
// that is larger than the terminal: the frame, or the grid of a page on the whole
// terminal, which the pass makes 80 x 25 at least.
bool sizeNoticeShown(const BrowseState& state) {
  const GridSize drawn = wholeTerminalOpen(state) ? state.wholeTerminal.size : GridSize{};
  return drawn.width > state.terminalSize.width || drawn.height > state.terminalSize.height;
}

bool keyUsed(KeyAnswer answer) {
  return answer == KeyAnswer::handled || answer == KeyAnswer::close;
}

}  // namespace

std::uint16_t lastRecordOf(const ViewContext& view, int sectionNumber) {
  const std::uint16_t ResultData::*count =
      recordCounts[static_cast<std::size_t>(sectionNumber - 1)];
  return std::max<std::uint16_t>(count != nullptr ? view.result.*count : scorePageCount, 1);
}

TextScreen browseScreen() {
  TextScreen screen;
  screen.controlsAsGlyphs = true;
  return screen;
}

void drawBrowsePass(const ViewContext& given, BrowseState& state, const BrowsePages& pages,
                    const KeyWaiting& keyWaiting) {
  const ViewContext view = shownView(given, pages.steps);
  std::uint16_t& record = currentRecord(state);
  if (record > lastRecordOf(view, state.currentSection)) {
    record = lastRecordOf(view, state.currentSection);
  }
  if (const Page& section = sectionPage(pages, state); section.settle != nullptr) {
    section.settle(view, state);
  }
  if (wholeTerminalOpen(state)) {
    resetGrid(state.wholeTerminal, pageGridSize(state.terminalSize));
    state.openPage->draw(PageDrawing{view, state, pages, keyWaiting, &state.wholeTerminal});
    return;
  }
  TextScreen& screen = view.screen;
  for (int s = 1; s <= sectionCount; ++s) {
    paintBar(screen, 2, s + 4, 20, colour::green, colour::black);
  }
  paintBar(screen, 2, state.currentSection + 4, 20, colour::white, colour::red);
  clearRecordName(screen);
  clearPointValues(screen);
  // A page may have taken the whole row: give it back to the frame.
  resetStatusRow(screen);
  hideCursor(screen);
  clearWindow(screen);
  const PageDrawing drawing{view, state, pages, keyWaiting};
  sectionPage(pages, state).draw(drawing);
  if (state.openPage != nullptr) state.openPage->draw(drawing);
}

void presentBrowsePass(const ViewContext& view, const BrowseState& state, const Display& display) {
  if (!display.present) return;
  display.present(wholeTerminalOpen(state) ? frameOf(state.wholeTerminal) : frameOf(view.screen));
}

bool takeBrowseKey(const ViewContext& given, BrowseState& state, BrowsePages& pages,
                   const Keyboard& keyboard) {
  const ViewContext view = shownView(given, pages.steps);
  const Key key = readKey(keyboard);
  // Not a key: the next pass draws at the new size; no page closes for it.
  if (key == Key{true, scan::terminalResized}) return true;
  if (key == Key{true, scan::pasted}) {
    const std::uint8_t character = keyboard.waitForKey();
    const Page* open = state.openPage;
    if (open != nullptr && open->paste != nullptr && !sizeNoticeShown(state)) {
      open->paste(pages, character);
    }
    return true;
  }
  // Nothing is on show to act on: only Esc acts (Ctrl-C ends in the terminal).
  if (sizeNoticeShown(state) && key != Key{false, escapeKey}) return true;
  if (const Page* open = state.openPage; open != nullptr) {
    const KeyAnswer answer = askPage(*open, view, state, pages, key);
    // A page that opened another in its place leaves that one open.
    if ((answer == KeyAnswer::close || answer == KeyAnswer::closePassed) &&
        state.openPage == open) {
      state.openPage = nullptr;
    }
    if (keyUsed(answer)) return true;
  }
  if (keyUsed(askPage(sectionPage(pages, state), view, state, pages, key))) return true;
  FrameKeyTarget frame{view, state, pages};
  return answerKey(frameKeys(), frame, key) != KeyAnswer::close;
}

void runBrowseLoop(const ViewContext& view, const Keyboard& keyboard, const Display& display,
                   BrowsePages pages) {
  BrowseState state;
  state.plainGlyphs = display.plainGlyphs;
  do {
    state.terminalSize = displaySize(display);
    drawBrowsePass(view, state, pages, keyboard.keyWaiting);
    presentBrowsePass(view, state, display);
    if (pages.steps != nullptr) loadAhead(*pages.steps, keyboard.keyWaiting);
  } while (takeBrowseKey(view, state, pages, keyboard));
}

}  // namespace quellmar
