// What the section exporters share: the loaded turn they read, and the texts of
// fixed character fields in UTF-8, trimmed as the viewer trims them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/record_fields.hpp"
#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "data/startup_settings.hpp"
#include "export/computed_fields.hpp"
#include "export/record_sink.hpp"
#include "rules/bounded_text.hpp"
#include "rules/cp437.hpp"
#include "rules/field_value.hpp"
#include "rules/record_names.hpp"
#include "rules/text.hpp"

namespace quellmar {

struct ExportContext {
  const ResultData& result;
  const ReferenceData& reference;
  const StartupSettings& settings;
};

// What the computed fields of a record need of the turn: the reference files and
// whether a star chart is loaded.
inline ComputeContext computeContext(const ExportContext& turn) {
  return {turn.reference, turn.settings.useXyplan, nullptr};
}

// One listed field as the export writes it, under its name.
template <typename Sink>
void putField(Sink& sink, const FieldView& field) {
  if (field.info->type == FieldType::records) return;  // its fields arrive one by one
  putValue(sink, field.info->name, rawFieldValue(field));
}

// Every field of the record's own list, in list order; nested records are left to
// the section, which writes them where they belong.
template <typename Sink, typename Record>
void putListedFields(Sink& sink, const Record& record) {
  visitFields(record, [&](const FieldView& field) {
    if (field.group == nullptr) putField(sink, field);
  });
}

}  // namespace quellmar
