// The star chart's keys with a line on what each does, as the help page lists
// them under their heading.
#pragma once

#include "views/help_page.hpp"

namespace quellmar {

inline constexpr HelpLine chartKeyLines[] = {
    {"Star chart", ""},
    {"C c  Esc q", "open, close the star chart"},
    {"\x18\x19\x1B\x1A hjkl", "move the cursor a cell"},
    {"+ - Home", "zoom in, out; to the start"},
    {"Tab S-Tab", "next, previous in the cell"},
    {"Enter", "show the chosen one"},
    {"R T", "reach rings, threats"},
    {"] [  } {", "next, prev. ship, target"},
};

}  // namespace quellmar
