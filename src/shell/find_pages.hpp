// The pages of the find: the prompt in the status row, opened by /, and the
// "Not found: " answer there until the next key; and the searches of n and N.
#pragma once

#include <string>

#include "rules/find_match.hpp"
#include "shell/page.hpp"

namespace quellmar {

// What the find pages own for the whole run.
struct FindState {
  std::string typed;  // on the prompt; emptied as it opens
  std::string last;   // what n and N look for; empty before the first find
};

Page findPromptPage();
Page notFoundPage();

// n and N: the search forward or backward for the last text found; with none
// found yet they do nothing. Nothing found opens the not-found answer.
void findNext(const ViewContext& view, BrowseState& state, BrowsePages& pages);
void findPrevious(const ViewContext& view, BrowseState& state, BrowsePages& pages);

}  // namespace quellmar
