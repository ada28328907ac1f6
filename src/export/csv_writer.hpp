// CSV as RFC 4180 has it: a header row, one record a line, CRLF line ends, a field
// quoted when it holds a comma, a quote or a line break, quotes doubled inside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quellmar {

std::string csvField(std::string_view text);
void appendCsvRow(std::string& text, const std::vector<std::string>& fields);

}  // namespace quellmar
