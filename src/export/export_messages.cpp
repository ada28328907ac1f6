// Messages, as the lines the viewer shows.
#include "export/export_sections.hpp"

namespace quellmar {

void writeMessage(JsonSink& sink, const ExportContext&, const MessageEntry& message) {
  openObject(sink, {});
  putNumber(sink, "position", message.position);
  putNumber(sink, "length", message.length);
  closeObject(sink);
}

}  // namespace quellmar
