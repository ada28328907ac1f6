// The star chart's keys with a line on what each does, as the help page lists
// them under their heading.
#pragma once

#include "views/help_page.hpp"

namespace quellmar {

inline constexpr HelpLine chartKeyLines[] = {
    {"Star chart", ""},
    {"C c", "the star chart, any page"},
    {"\x18\x19\x1B\x1A hjkl", "move the cursor a cell"},
    {"PgUp +", "zoom in"},
    {"PgDn -", "zoom out"},
    {"Home", "back to where it opened"},
    {"Enter", "show the ship or planet"},
    {"Esc C q", "close, back to the frame"},
};

}  // namespace quellmar
