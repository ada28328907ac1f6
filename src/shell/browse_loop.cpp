#include "shell/browse_loop.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/reference_lookup.hpp"
#include "rules/message_text.hpp"
#include "screen/colours.hpp"
#include "shell/chart_page.hpp"
#include "shell/find_pages.hpp"
#include "views/view_text.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

constexpr std::uint16_t lastRecordAsked = 32767;  // End: the pass brings it down

struct BrowseKey {
  bool extended;
  std::uint8_t code;
  void (*act)(const ViewContext&, BrowseState&, const BrowsePages&);
};

void toFirst(const ViewContext&, BrowseState& state, const BrowsePages&) {
  currentRecord(state) = 1;
}
void toLast(const ViewContext&, BrowseState& state, const BrowsePages&) {
  currentRecord(state) = lastRecordAsked;
}
void sectionUp(const ViewContext&, BrowseState& state, const BrowsePages&) {
  if (state.currentSection > 1) --state.currentSection;
}
void sectionDown(const ViewContext&, BrowseState& state, const BrowsePages&) {
  if (state.currentSection < sectionCount) ++state.currentSection;
}
void recordBack(const ViewContext&, BrowseState& state, const BrowsePages&) {
  if (currentRecord(state) > 1) --currentRecord(state);
}
void recordOn(const ViewContext&, BrowseState& state, const BrowsePages&) {
  // No bound here, the pass clamps; only the counter's own end is kept.
  if (currentRecord(state) < std::numeric_limits<std::uint16_t>::max()) ++currentRecord(state);
}
void pageBack(const ViewContext&, BrowseState& state, const BrowsePages&) {
  if (state.currentSection == section::messages && state.cursor.messagePage > 0) {
    --state.cursor.messagePage;
  }
}
// Page 10 for every message, further while the message on show still has lines or
// its bottom border below the window.
std::uint16_t lastPageOfShownMessage(const ResultData& result, std::uint16_t record) {
  const MessageEntry* entry =
      entryOrNull(result.messageEntries, std::min(record, result.messageCount));
  return entry != nullptr ? lastPageOfMessage(storedMessageText(*entry)) : lastMessagePage;
}
void pageOn(const ViewContext& view, BrowseState& state, const BrowsePages&) {
  if (state.currentSection == section::messages &&
      state.cursor.messagePage < lastPageOfShownMessage(view.result, currentRecord(state))) {
    ++state.cursor.messagePage;
  }
}
void showStorage(const ViewContext&, BrowseState& state, const BrowsePages& pages) {
  if (state.currentSection == section::starbases) state.openPage = &pages.storage;
}
void showChart(const ViewContext& view, BrowseState& state, const BrowsePages&) {
  openChartPage(view, state);
}

void openFindPrompt(const ViewContext&, BrowseState& state, const BrowsePages&) {
  state.findTyped.clear();
  state.openPage = &findPromptPage();
}
void findNext(const ViewContext& view, BrowseState& state, const BrowsePages&) {
  findAgain(view, state, FindDirection::forward);
}
void findBefore(const ViewContext& view, BrowseState& state, const BrowsePages&) {
  findAgain(view, state, FindDirection::backward);
}
void openHelp(const ViewContext&, BrowseState& state, const BrowsePages&) {
  state.openPage = &helpPage();
}

constexpr std::uint8_t f1 = 59;

// h, j, k and l are the arrows of every pager.
constexpr BrowseKey browseKeys[] = {
    {true, scan::home, toFirst},    {true, scan::end, toLast},
    {true, scan::up, sectionUp},    {true, scan::down, sectionDown},
    {true, scan::left, recordBack}, {true, scan::right, recordOn},
    {true, scan::pageUp, pageBack}, {true, scan::pageDown, pageOn},
    {false, 'S', showStorage},      {false, 's', showStorage},
    {false, 'h', recordBack},       {false, 'j', sectionDown},
    {false, 'k', sectionUp},        {false, 'l', recordOn},
    {false, '/', openFindPrompt},   {false, 'n', findNext},
    {false, 'N', findBefore},       {false, '?', openHelp},
    {true, f1, openHelp},           {false, 'C', showChart},
    {false, 'c', showChart},
};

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
  return state.openPage != nullptr && state.openPage->drawWhole != nullptr;
}

Key readKey(const Keyboard& keyboard) {
  const std::uint8_t code = keyboard.waitForKey();
  if (code != 0) return Key{false, code};
  return Key{true, keyboard.waitForKey()};
}

KeyAnswer pageAnswer(const ViewContext& view, BrowseState& state, const BrowsePages& pages,
                     Key key) {
  const Page& page = state.openPage != nullptr
                         ? *state.openPage
                         : pages.sections[static_cast<std::size_t>(state.currentSection - 1)];
  return page.answer != nullptr ? page.answer(view, state, key) : KeyAnswer::passed;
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

void drawBrowsePass(const ViewContext& view, BrowseState& state, const BrowsePages& pages,
                    const KeyWaiting& keyWaiting) {
  std::uint16_t& record = currentRecord(state);
  if (record > lastRecordOf(view, state.currentSection)) {
    record = lastRecordOf(view, state.currentSection);
  }
  if (wholeTerminalOpen(state)) {
    resetGrid(state.wholeTerminal, state.terminalSize);
    state.openPage->drawWhole(view, state, state.wholeTerminal, keyWaiting);
    return;
  }
  TextScreen& screen = view.screen;
  for (int s = 1; s <= sectionCount; ++s) {
    paintBar(screen, 2, s + 4, 20, colour::green, colour::black);
  }
  paintBar(screen, 2, state.currentSection + 4, 20, colour::white, colour::red);
  clearRecordName(screen);
  clearPointValues(screen);
  // The find prompt and its answer take the whole row: give it back to the frame.
  putText(screen, " [Esc] Exit" + std::string(33, ' '), 1, 25, colour::white, colour::green);
  hideCursor(screen);
  clearWindow(screen);
  pages.sections[static_cast<std::size_t>(state.currentSection - 1)].draw(view, state, keyWaiting);
  if (state.openPage != nullptr) state.openPage->draw(view, state, keyWaiting);
}

void presentBrowsePass(const ViewContext& view, const BrowseState& state, const Display& display) {
  if (!display.present) return;
  display.present(wholeTerminalOpen(state) ? frameOf(state.wholeTerminal) : frameOf(view.screen));
}

bool takeBrowseKey(const ViewContext& view, BrowseState& state, const BrowsePages& pages,
                   const Keyboard& keyboard) {
  const Key key = readKey(keyboard);
  // Not a key: the next pass draws at the new size; no page closes for it.
  if (key == Key{true, scan::terminalResized}) return true;
  const KeyAnswer answer = pageAnswer(view, state, pages, key);
  if (answer == KeyAnswer::close || answer == KeyAnswer::closePassed) state.openPage = nullptr;
  if (answer == KeyAnswer::handled || answer == KeyAnswer::close) return true;
  // q ends as Esc does, as in every pager.
  if (key == Key{false, escapeKey} || key == Key{false, 'q'}) return false;
  for (const BrowseKey& entry : browseKeys) {
    if (entry.extended == key.extended && entry.code == key.code) {
      entry.act(view, state, pages);
      break;
    }
  }
  return true;
}

void runBrowseLoop(const ViewContext& view, const Keyboard& keyboard, const Display& display,
                   const BrowsePages& pages) {
  BrowseState state;
  do {
    state.terminalSize = displaySize(display);
    drawBrowsePass(view, state, pages, keyboard.keyWaiting);
    presentBrowsePass(view, state, display);
  } while (takeBrowseKey(view, state, pages, keyboard));
}

}  // namespace quellmar
