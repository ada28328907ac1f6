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

// One listed field as the export writes it: numbers as numbers, a run of words as a
// list, a text in UTF-8 whole or trimmed as its list entry says, null where the field
// says "not known".
template <typename Sink>
void putField(Sink& sink, const FieldView& field) {
  const FieldInfo& info = *field.info;
  const RawValue& value = field.value;
  switch (info.type) {
    case FieldType::text:
      if (info.form == FieldForm::trimmed) {
        putText(sink, info.name, utf8Text(trimName(BoundedText(value.text))));
      } else if (info.form == FieldForm::dateAndTime) {
        putText(
            sink, info.name,
            utf8FromCp437(value.text.substr(0, 10)) + " " + utf8FromCp437(value.text.substr(10)));
      } else {
        putText(sink, info.name, utf8FromCp437(value.text));
      }
      return;
    case FieldType::words:
      putNumbers(sink, info.name, value.numbers.data(), value.numbers.size());
      return;
    case FieldType::records:
      return;  // never visited: nested records arrive field by field
    case FieldType::word:
    case FieldType::signedWord:
    case FieldType::longWord:
      if (info.form == FieldForm::unknownWhenAllOnes && value.number == 0xFFFF) {
        putNull(sink, info.name);
      } else {
        putNumber(sink, info.name, value.number);
      }
      return;
  }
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
