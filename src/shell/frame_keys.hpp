// The frame's keys: those the browse loop acts on when neither the open page nor
// the section's page has used the key. Each moves the frame's place, opens a
// page or ends the browsing.
#pragma once

#include <span>

#include "shell/page.hpp"

namespace quellmar {

using FrameAction = void (*)(const ViewContext& view, BrowseState& state, BrowsePages& pages);

struct FrameKey {
  Key key;
  FrameAction act;  // null: the key ends the browsing
};

std::span<const FrameKey> frameKeys();

}  // namespace quellmar
