// What a key table's entry says about its keys, once for every place that lists
// them: the help page's line, the README's key tables and the manual page's KEYS
// section are all written from these (key_reference.hpp).
#pragma once

#include <string_view>

#include "views/help_page.hpp"

namespace quellmar {

struct KeyHelp {
  HelpLine line;            // on the help page: the keys as shown, what they do
  std::string_view named;   // README and manual page: "Up, Down (k, j)"; empty: help page only
  std::string_view readme;  // the README's line: Markdown, one line
  std::string_view manual;  // the manual page's paragraph: troff, one or more lines
};

}  // namespace quellmar
