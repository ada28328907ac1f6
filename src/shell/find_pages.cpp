/*
 * Builds the two find pages and the repeated searches around one shared FindState. The prompt
 * edits `typed`; Enter copies it to `last`, which the not-found answer and the n and N searches
 * read. Every search passes through searchFor, so a miss opens the same answer wherever it was
 * asked.
 */
#include "shell/find_pages.hpp"

#include "shell/find_keys.hpp"
#include "shell/program_pages.hpp"
#include "views/find_prompt.hpp"

namespace quellmar {
namespace {

void openPrompt(const ViewContext&, BrowseState&, BrowsePages& pages) {
  // Only `typed` is emptied: closing the prompt with Esc leaves `last` for n and N.
  pages.findState.typed.clear();
}

void drawPrompt(const PageDrawing& drawing) {
  drawFindPrompt(drawing.view.screen, drawing.pages.findState.typed);
}

// Opens the not-found answer in place of the page that asked: the answer to the
// key is `handled`, so the loop keeps the new page open.
KeyAnswer searchFor(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                    FindDirection direction) {
  if (findAndShow(view, state, pages.findState.last, direction)) return KeyAnswer::close;
  openPage(view, state, pages, pages.notFound);
  return KeyAnswer::handled;
}

KeyAnswer answerPrompt(const ViewContext& view, BrowseState& state, BrowsePages& pages, Key key) {
  FindState& find = pages.findState;
  switch (answerPromptKey(find.typed, key.extended, key.code)) {
    case PromptAnswer::open:
      return KeyAnswer::handled;
    case PromptAnswer::closed:
      return KeyAnswer::close;
    case PromptAnswer::search:
      // Enter on an empty prompt closes it as Esc does, and the former `last` survives.
      if (find.typed.empty()) return KeyAnswer::close;
      // Copied before the search, which reads `last`. A text that is not found stays there too,
      // for the answer to show and for n to try again.
      find.last = find.typed;
      return searchFor(view, state, pages, FindDirection::forward);
  }
  return KeyAnswer::handled;
}

void pasteIntoPrompt(BrowsePages& pages, std::uint8_t character) {
  typeIntoPrompt(pages.findState.typed, character);
}

void drawAnswer(const PageDrawing& drawing) {
  drawNotFound(drawing.view.screen, drawing.pages.findState.last);
}

void findAgain(const ViewContext& view, BrowseState& state, BrowsePages& pages,
               FindDirection direction) {
  // The KeyAnswer is dropped: there is no prompt to close here, and a miss has already opened its
  // page.
  if (!pages.findState.last.empty()) searchFor(view, state, pages, direction);
}

}  // namespace

Page findPromptPage() {
  return Page{
      .open = openPrompt, .draw = drawPrompt, .answer = answerPrompt, .paste = pasteIntoPrompt};
}

Page notFoundPage() {
  return Page{.draw = drawAnswer, .answer = closeAndPassTheKey};
}

void findNext(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  findAgain(view, state, pages, FindDirection::forward);
}

void findPrevious(const ViewContext& view, BrowseState& state, BrowsePages& pages) {
  findAgain(view, state, pages, FindDirection::backward);
}

}  // namespace quellmar
