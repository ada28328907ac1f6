// The computed values of a record written by the export's sinks, under their names.
#pragma once

#include <span>
#include <string_view>

#include "export/record_sink.hpp"
#include "export/row_sink.hpp"
#include "rules/computed_values.hpp"

namespace quellmar {

void putValue(JsonSink& sink, std::string_view key, const FieldValue& value);
void putValue(CsvSink& sink, std::string_view key, const FieldValue& value);
void putValue(RowSink& sink, std::string_view key, const FieldValue& value);

template <typename Sink, typename Record>
void putComputedFields(Sink& sink, std::span<const ComputedField<Record>> fields,
                       const Record& record, const ComputeContext& context) {
  for (const ComputedField<Record>& field : fields)
    putValue(sink, field.name, field.value(record, context));
}

}  // namespace quellmar
