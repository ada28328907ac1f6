// < and > in the frame: the kept turn before or after the one on show, each
// section on its record (turn_steps.hpp). At either end, or with one turn, the key
// does nothing. A turn that cannot be loaded leaves the frame as it was, and the
// status row says why until the next key.
#pragma once

#include <cstddef>

#include "shell/page.hpp"

namespace quellmar {

void turnBefore(const ViewContext& view, BrowseState& state, BrowsePages& pages);
void turnAfter(const ViewContext& view, BrowseState& state, BrowsePages& pages);

// Shows kept turn `index` as < and > do, the frame drawn again for it; false when
// it could not be loaded (the notice then shows why).
bool showKeptTurn(const ViewContext& view, BrowseState& state, BrowsePages& pages,
                  std::size_t index);

// The status row's notice of a turn that could not be loaded; the next key closes
// it and then acts as usual.
Page turnNoticePage();

}  // namespace quellmar
