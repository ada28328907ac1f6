// Messages, as the lines the viewer shows.
#include "export/export_sections.hpp"

namespace quellmar {

Json messageJson(const ExportContext&, const MessageEntry& message) {
  Json json;
  json["position"] = message.position;
  json["length"] = message.length;
  return json;
}

}  // namespace quellmar
