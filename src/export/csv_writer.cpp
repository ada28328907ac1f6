/*
 * Builds CSV rows, copying a field unchanged unless a comma, quote, CR or LF in it forces quoting.
 */
#include "export/csv_writer.hpp"

namespace quellmar {

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    // The added quote goes first: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void appendCsvRow(std::string& text, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    text += csvField(fields[i]);
  }
  text += "\r\n";
}

}  // namespace quellmar
