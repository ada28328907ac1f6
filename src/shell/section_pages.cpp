/*
 * Supplies the pages of the frame's sections and the storage page opened over Starbases. Each draw
 * function looks up its section's record in the shared cursor and hands it to the matching view.
 * Messages and Starbases also answer keys: the first turns the message page kept in the cursor,
 * the second opens the storage page. Keys they don't use are passed back to the loop.
 */
#include "shell/section_pages.hpp"

#include <algorithm>

#include "data/reference_lookup.hpp"
#include "rules/message_text.hpp"
#include "shell/program_pages.hpp"
#include "views/views.hpp"

namespace quellmar {
namespace {

void drawShips(const PageDrawing& drawing) {
  showShipView(drawing.view, recordOf(drawing.state.cursor, section::ships), drawing.keyWaiting);
}
void drawPlanets(const PageDrawing& drawing) {
  showPlanetView(drawing.view, recordOf(drawing.state.cursor, section::planets));
}
void drawStarbases(const PageDrawing& drawing) {
  showStarbaseView(drawing.view, recordOf(drawing.state.cursor, section::starbases));
}
void drawTargets(const PageDrawing& drawing) {
  showTargetView(drawing.view, recordOf(drawing.state.cursor, section::targets),
                 drawing.keyWaiting);
}
void drawMessages(const PageDrawing& drawing) {
  showMessageView(drawing.view, recordOf(drawing.state.cursor, section::messages),
                  drawing.state.cursor.messagePage);
}
void drawCombats(const PageDrawing& drawing) {
  showCombatView(drawing.view, recordOf(drawing.state.cursor, section::combats));
}
void drawScores(const PageDrawing& drawing) {
  showScoreView(drawing.view, recordOf(drawing.state.cursor, section::scores));
}
// Uses the Starbases record, so the storage shown belongs to the base selected in the section
// underneath.
void drawStorage(const PageDrawing& drawing) {
  showStorageView(drawing.view, recordOf(drawing.state.cursor, section::starbases));
}

// Page 10 for every message, further while the message on show still has lines or
// its bottom border below the window.
std::uint16_t lastPageOfShownMessage(const ResultData& result, std::uint16_t record) {
  // A record beyond the count is treated as the last message; if no entry is found, the limit for
  // short messages applies.
  const MessageEntry* entry =
      entryOrNull(result.messageEntries, std::min(record, result.messageCount));
  return entry != nullptr ? lastPageOfMessage(storedMessageText(*entry)) : lastShortMessagePage;
}

KeyAnswer answerMessages(const ViewContext& view, BrowseState& state, BrowsePages&, Key key) {
  std::uint16_t& page = state.cursor.messagePage;
  if (key == Key{true, scan::pageUp}) {
    // The page is unsigned, so stepping below 0 would wrap to 65535. The key counts as handled at
    // either limit, so it does not go on to the frame.
    if (page > 0) --page;
    return KeyAnswer::handled;
  }
  if (key == Key{true, scan::pageDown}) {
    // The limit is worked out anew at each key press, since it depends on the message now shown.
    if (page < lastPageOfShownMessage(view.result, currentRecord(state))) ++page;
    return KeyAnswer::handled;
  }
  return KeyAnswer::passed;
}

// Moving to another message keeps the page up to 10 and brings a page beyond 10,
// which only a longer message has, down to the last page of the message now shown.
void settleMessagePage(const ViewContext& view, BrowseState& state) {
  std::uint16_t& page = state.cursor.messagePage;
  // This only ever lowers the page: with a last page of 10, page 14 becomes 10 and page 3 stays 3.
  page = std::min(page, lastPageOfShownMessage(view.result, currentRecord(state)));
}

KeyAnswer answerStarbases(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                          Key key) {
  if (key != Key{false, 'S'} && key != Key{false, 's'}) return KeyAnswer::passed;
  // `openPage` keeps the address of the page it is given, so this must be the member of the
  // long-lived `pages`, not a temporary copy.
  openPage(view, state, pages, pages.storage);
  return KeyAnswer::handled;
}

}  // namespace

// The order must follow the section numbers, since section s is found at index s - 1. Functions
// not named stay null, which means all keys are passed on and nothing needs settling.
std::array<Page, sectionCount> sectionPages() {
  return {
      Page{.draw = drawShips},
      Page{.draw = drawPlanets},
      Page{.draw = drawStarbases, .answer = answerStarbases},
      Page{.draw = drawTargets},
      Page{.draw = drawMessages, .answer = answerMessages, .settle = settleMessagePage},
      Page{.draw = drawCombats},
      Page{.draw = drawScores},
  };
}

Page storagePage() {
  return Page{.draw = drawStorage, .answer = closeAndPassTheKey};
}

}  // namespace quellmar
