// The find as the frame uses it: keys typed into the prompt, and a search that
// moves the browse state to the record it finds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/find_match.hpp"
#include "shell/browse_state.hpp"
#include "shell/key_table.hpp"
#include "views/view_context.hpp"

namespace quellmar {

enum class PromptAnswer { open, closed, search };

// One key on the open prompt (`extended`: it came as 0 and a scan code): a printable
// character is typed while there is room, Backspace takes the last one back, Enter
// asks for the search, Esc closes. Every other key changes nothing.
PromptAnswer answerPromptKey(std::string& typed, bool extended, std::uint8_t code);

// A pasted character on the open prompt: typed as a printable key is, while there
// is room; nothing else.
void typeIntoPrompt(std::string& typed, std::uint8_t code);

// Those keys, for the registry (the help page lists them).
RegisteredKeyTable promptKeyTable();

// Searches from the record on show; a match becomes the section and record on show,
// and for a message the page moves as little as shows the matching line. False
// when nothing matches: then nothing changes.
bool findAndShow(const ViewContext& view, BrowseState& state, std::string_view text,
                 FindDirection direction);

}  // namespace quellmar
