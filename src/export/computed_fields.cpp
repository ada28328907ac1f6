/*
 * Writes a value through a sink by the type it holds, so that a null, number, flag, text or list
 * each reaches the sink's own function for it. One visitor template serves the JSON, CSV and row
 * sinks; the overloads of putValue only choose the sink type.
 */
#include "export/computed_fields.hpp"

#include <variant>

namespace quellmar {

namespace {

template <typename Sink>
struct PutValue {
  Sink& sink;
  std::string_view key;
  void operator()(std::monostate) const { putNull(sink, key); }
  void operator()(std::int64_t number) const { putNumber(sink, key, number); }
  void operator()(bool flag) const { putFlag(sink, key, flag); }
  void operator()(const std::string& text) const { putText(sink, key, text); }
  void operator()(const std::vector<std::uint16_t>& numbers) const {
    putNumbers(sink, key, numbers.data(), numbers.size());
  }
};

}  // namespace

void putValue(JsonSink& sink, std::string_view key, const FieldValue& value) {
  std::visit(PutValue<JsonSink>{sink, key}, value);
}
void putValue(CsvSink& sink, std::string_view key, const FieldValue& value) {
  std::visit(PutValue<CsvSink>{sink, key}, value);
}
void putValue(RowSink& sink, std::string_view key, const FieldValue& value) {
  std::visit(PutValue<RowSink>{sink, key}, value);
}

}  // namespace quellmar
