/*
 * Edits a prompt's text one key at a time, and carries a found record into the browse state. The
 * key answers only say whether to go on typing, close or search, so the list's filter prompt can
 * use them too. The search is a separate call that starts from the current section and record and
 * writes its match back to both.
 */
#include "shell/find_keys.hpp"

#include "rules/message_text.hpp"
#include "screen/keyboard.hpp"
#include "views/find_prompt.hpp"

namespace quellmar {
namespace {

constexpr std::uint8_t backspaceKey = 8;
constexpr std::uint8_t deleteKey = 127;  // what many terminals send for Backspace

constexpr HelpLine promptLines[] = {
    {"Enter", "find what is typed"},
    {"Backspace", "delete the last character"},
    {"Esc", "close it, find nothing"},
};

static_assert(findSectionCount == sectionCount, "the find numbers the sections as the menu does");

}  // namespace

PromptAnswer answerPromptKey(std::string& typed, bool extended, std::uint8_t code) {
  // An extended code is a scan code and may equal a character: F1 comes as 59, which is also ';',
  // and would otherwise be typed.
  if (extended) return PromptAnswer::open;
  switch (code) {
    case escapeKey:
      return PromptAnswer::closed;
    case enterKey:
    case lineFeedKey:
      return PromptAnswer::search;
    case backspaceKey:
    case deleteKey:
      if (!typed.empty()) typed.pop_back();
      return PromptAnswer::open;
    default:
      // From 128 on, the code page's characters: the key reader typed them so.
      if (code >= ' ' && code != deleteKey && typed.size() < findTextLimit) {
        typed.push_back(static_cast<char>(code));
      }
      return PromptAnswer::open;
  }
}

std::span<const HelpLine> promptKeyHelp() {
  return promptLines;
}

bool findAndShow(const ViewContext& view, BrowseState& state, std::string_view text,
                 FindDirection direction) {
  const std::optional<FindHit> hit =
      findFrom(view.result, view.reference, makeFindQuery(text), state.currentSection,
               currentRecord(state), direction);
  if (!hit) return false;
  // The section goes first: currentRecord then refers to the record of the section found, not of
  // the one being left.
  state.currentSection = hit->section;
  currentRecord(state) = hit->record;
  if (hit->line != 0) {
    state.cursor.messagePage = messagePageShowing(hit->line, state.cursor.messagePage);
  }
  return true;
}

}  // namespace quellmar
