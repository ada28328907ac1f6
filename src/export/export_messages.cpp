// Messages, as the lines the viewer shows.
#include "export/export_sections.hpp"
#include "rules/message_text.hpp"

namespace quellmar {

void writeMessage(JsonSink& sink, const ExportContext&, const MessageEntry& message) {
  std::vector<std::string> lines = decodeMessageLines(storedMessageText(message));
  // What follows the last line end is a line only when it holds something: a text
  // that ends with a line end, as most do, has no empty line after it.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  openObject(sink, {});
  putListedFields(sink, message);
  openList(sink, "lines");
  for (const std::string& line : lines) putText(sink, {}, utf8FromCp437(line));
  closeList(sink);
  closeObject(sink);
}

}  // namespace quellmar
