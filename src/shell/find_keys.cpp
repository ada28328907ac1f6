/*
 * Turns keys on the find prompt into edits of the typed text or an answer for the page, and runs
 * the search that moves the browse state. A key goes through promptKeys first; one the table does
 * not bind falls through to typeIntoPrompt, the same filter pasted characters pass. findAndShow
 * writes to the state only once it has a hit.
 */
#include "shell/find_keys.hpp"

#include "rules/message_text.hpp"
#include "screen/keyboard.hpp"
#include "views/find_prompt.hpp"

namespace quellmar {
namespace {

constexpr std::uint8_t backspaceKey = 8;
constexpr std::uint8_t deleteKey = 127;  // what many terminals send for Backspace

PromptAnswer closePrompt(std::string&) {
  return PromptAnswer::closed;
}
PromptAnswer search(std::string&) {
  return PromptAnswer::search;
}
PromptAnswer eraseLast(std::string& typed) {
  // pop_back on an empty string is undefined, so Backspace on an empty prompt just leaves it open.
  if (!typed.empty()) typed.pop_back();
  return PromptAnswer::open;
}

// Shown on the help page only: the README and the manual page tell the prompt in
// words.
constexpr KeyLine<std::string, PromptAnswer> promptKeys[] = {
    {{{"Enter", "find what is typed"}, "", "", ""},
     {{{{false, enterKey}, search}, {{false, lineFeedKey}, search}}}},
    {{{"Backspace", "delete the last character"}, "", "", ""},
     {{{{false, backspaceKey}, eraseLast}, {{false, deleteKey}, eraseLast}}}},
    {{{"Esc", "close it, find nothing"}, "", "", ""}, {{{{false, escapeKey}, closePrompt}}}},
};

}  // namespace

PromptAnswer answerPromptKey(std::string& typed, bool extended, std::uint8_t code) {
  // An extended key's code is a scan code, not a character: F1 comes as 59 and would otherwise
  // type a semicolon.
  if (extended) return PromptAnswer::open;
  if (const auto answer = answerKey(promptKeys, typed, Key{false, code})) return *answer;
  typeIntoPrompt(typed, code);
  return PromptAnswer::open;
}

void typeIntoPrompt(std::string& typed, std::uint8_t code) {
  // From 128 on, the code page's characters: the key reader typed them so.
  if (code >= ' ' && code != deleteKey && typed.size() < findTextLimit) {
    typed.push_back(static_cast<char>(code));
  }
}

RegisteredKeyTable promptKeyTable() {
  return {"Find prompt", "", "", "", listedKeys(promptKeys)};
}

bool findAndShow(const ViewContext& view, BrowseState& state, std::string_view text,
                 FindDirection direction) {
  const std::optional<FindHit> hit =
      findFrom(view.result, view.reference, makeFindQuery(text), state.currentSection,
               currentRecord(state), direction);
  if (!hit) return false;
  // The section goes first: each section keeps its own record, so currentRecord must already mean
  // the new section's.
  state.currentSection = hit->section;
  currentRecord(state) = hit->record;
  if (hit->line != 0) {
    state.cursor.messagePage = messagePageShowing(hit->line, state.cursor.messagePage);
  }
  return true;
}

}  // namespace quellmar
