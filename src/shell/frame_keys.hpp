// The frame's keys: those the browse loop acts on when neither the open page nor
// the section's page has used the key. Each moves the frame's place, opens a
// page or ends the browsing. Each line of the table is one line of the help page
// and carries the help texts of its keys; a line without bindings names keys a
// section's page answers (PgUp and PgDn, S) or the terminal does (Ctrl-C).
#pragma once

#include <array>
#include <span>

#include "shell/key_help.hpp"
#include "shell/page.hpp"

namespace quellmar {

using FrameAction = void (*)(const ViewContext& view, BrowseState& state, BrowsePages& pages);

struct FrameBinding {
  Key key;
  FrameAction act = nullptr;
  bool ends = false;  // the key ends the browsing
  bool bound() const { return act != nullptr || ends; }
};

struct FrameKeyLine {
  KeyHelp help;
  std::array<FrameBinding, 4> bindings{};
};

std::span<const FrameKeyLine> frameKeys();

}  // namespace quellmar
