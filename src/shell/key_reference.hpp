// Every list of the keys, written from the key tables of the frame and the pages:
// the help page's lines, the README's key tables and the KEYS section of
// quellmar(1). The README and the manual page are plain files in the source tree;
// a test fails as soon as they differ from what the tables give, and
// quellmar-key-reference (tools/) writes them anew.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "views/help_view.hpp"

namespace quellmar {

// Headings and lines in the order the help page shows them.
std::vector<HelpLine> helpLines();

// The README's key tables stand between these two lines.
inline constexpr std::string_view readmeKeysStart = "<!-- keys: generated, do not edit -->\n";
inline constexpr std::string_view readmeKeysEnd = "<!-- end of keys -->\n";

// What stands between the README's two lines.
std::string readmeKeys();
// The manual page's section from ".SH KEYS" up to the next section.
std::string manualKeys();

// The README's text, or the manual page's, with the generated part put in place of
// the one there; empty when the page has no place for it.
std::string withReadmeKeys(std::string_view readme);
std::string withManualKeys(std::string_view manual);

}  // namespace quellmar
