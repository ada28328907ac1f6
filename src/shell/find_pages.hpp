// The pages of the find and of the help: the prompt in the status row, the
// "Not found: " answer there until the next key, and the help page over the view
// window. The loop's key table opens them.
#pragma once

#include "rules/find_match.hpp"
#include "shell/page.hpp"

namespace quellmar {

const Page& findPromptPage();
const Page& notFoundPage();
const Page& helpPage();

// The search of n (forward) and N (backward) for the last text found; with none
// found yet it does nothing. Nothing found opens the not-found answer.
void findAgain(const ViewContext& view, BrowseState& state, FindDirection direction);

}  // namespace quellmar
