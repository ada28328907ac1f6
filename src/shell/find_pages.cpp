#include "shell/find_pages.hpp"

#include "shell/find_keys.hpp"
#include "views/find_prompt.hpp"
#include "views/help_page.hpp"
#include "views/view_text.hpp"

namespace quellmar {
namespace {

void drawPrompt(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  drawFindPrompt(view.screen, state.findTyped);
}

// Opens the not-found answer in place of the page that asked: the answer to the
// key is `handled`, so the loop keeps the new page open.
KeyAnswer searchFor(const ViewContext& view, BrowseState& state, FindDirection direction) {
  if (findAndShow(view, state, state.lastFind, direction)) return KeyAnswer::close;
  state.openPage = &notFoundPage();
  return KeyAnswer::handled;
}

KeyAnswer answerPrompt(const ViewContext& view, BrowseState& state, Key key) {
  switch (answerPromptKey(state.findTyped, key.extended, key.code)) {
    case PromptAnswer::open:
      return KeyAnswer::handled;
    case PromptAnswer::closed:
      return KeyAnswer::close;
    case PromptAnswer::search:
      if (state.findTyped.empty()) return KeyAnswer::close;
      state.lastFind = state.findTyped;
      return searchFor(view, state, FindDirection::forward);
  }
  return KeyAnswer::handled;
}

void drawAnswer(const ViewContext& view, const BrowseState& state, const KeyWaiting&) {
  drawNotFound(view.screen, state.lastFind);
}

// The help is no record: the section's name box and point values give way to it.
void drawHelp(const ViewContext& view, const BrowseState&, const KeyWaiting&) {
  clearRecordName(view.screen);
  clearPointValues(view.screen);
  drawHelpPage(view.screen);
}

KeyAnswer closeUsingTheKey(const ViewContext&, BrowseState&, Key) {
  return KeyAnswer::close;
}

}  // namespace

const Page& findPromptPage() {
  static const Page page{drawPrompt, nullptr, answerPrompt};
  return page;
}

const Page& notFoundPage() {
  static const Page page{drawAnswer, nullptr, closeAndPassTheKey};
  return page;
}

const Page& helpPage() {
  static const Page page{drawHelp, nullptr, closeUsingTheKey};
  return page;
}

void findAgain(const ViewContext& view, BrowseState& state, FindDirection direction) {
  if (!state.lastFind.empty()) searchFor(view, state, direction);
}

}  // namespace quellmar
