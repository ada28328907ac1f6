// The frame's keys: those the browse loop acts on when neither the open page nor
// the section's page has used the key. Each moves the frame's place, opens a
// page or ends the browsing. Each line of the table is one line of the help page
// and carries the help texts of its keys; a key bound without an act is one a
// section's page answers (PgUp and PgDn, S) or the terminal does (Ctrl-C).
#pragma once

#include <span>

#include "shell/key_table.hpp"

namespace quellmar {

// What the frame's keys act on. An act answering `close` ends the browsing.
struct FrameKeyTarget {
  const ViewContext& view;
  BrowseState& state;
  BrowsePages& pages;
};

using FrameKeyLine = KeyLine<FrameKeyTarget>;

std::span<const FrameKeyLine> frameKeys();
RegisteredKeyTable frameKeyTable();

}  // namespace quellmar
