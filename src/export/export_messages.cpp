// Messages, as the lines the viewer shows.
#include "export/export_sections.hpp"
#include "rules/message_text.hpp"

namespace quellmar {

namespace {

std::vector<std::string> messageLines(const MessageEntry& message) {
  std::vector<std::string> lines = decodeMessageLines(storedMessageText(message));
  // What follows the last line end is a line only when it holds something: a text
  // that ends with a line end, as most do, has no empty line after it.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) line = utf8FromCp437(line);
  return lines;
}

}  // namespace

void writeMessage(JsonSink& sink, const ExportContext&, const MessageEntry& message) {
  openObject(sink, {});
  putListedFields(sink, message);
  openList(sink, "lines");
  for (const std::string& line : messageLines(message)) putText(sink, {}, line);
  closeList(sink);
  closeObject(sink);
}

template <typename Sink>
void writeMessageRow(Sink& sink, const ExportContext&, const MessageEntry& message,
                     std::size_t number) {
  openObject(sink, {});
  putNumber(sink, "number", static_cast<std::int64_t>(number));
  putListedFields(sink, message);
  // Joined by line feeds: a message's leading empty lines stay, as in the JSON.
  const std::vector<std::string> lines = messageLines(message);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  putText(sink, "lines", text);
  closeObject(sink);
}

template void writeMessageRow(CsvSink&, const ExportContext&, const MessageEntry&, std::size_t);
template void writeMessageRow(RowSink&, const ExportContext&, const MessageEntry&, std::size_t);

}  // namespace quellmar
