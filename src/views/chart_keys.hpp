// The star chart's keys with a line on what each does, for the help page and the
// manual: keys at most 11 characters, what they do at most 26.
#pragma once

#include <string_view>

namespace quellmar {

struct ChartKeyLine {
  std::string_view keys;
  std::string_view what;
};

inline constexpr ChartKeyLine chartKeyLines[] = {
    {"C c", "the star chart, any page"},
    {"\x18\x19\x1B\x1A hjkl", "move the cursor a cell"},
    {"PgUp +", "zoom in"},
    {"PgDn -", "zoom out"},
    {"Home", "back to where it opened"},
    {"Enter", "show the ship or planet"},
    {"Esc C q", "close, back to the frame"},
};

}  // namespace quellmar
