/*
 * Converts a raw field to a FieldValue by its declared type and form, and writes FieldValues as
 * report text. Text is converted to UTF-8 on reading, so the writing side only has to quote it.
 */
#include "rules/field_value.hpp"

#include "rules/cp437.hpp"
#include "rules/text.hpp"

namespace quellmar {

namespace {

// One overload per alternative of FieldValue; std::visit does not compile if a new alternative is
// left unhandled.
struct AppendText {
  std::string& text;
  void operator()(std::monostate) const { text += "none"; }
  void operator()(std::int64_t number) const { appendNumber(text, number); }
  void operator()(bool flag) const { text += flag ? "yes" : "no"; }
  void operator()(const std::string& value) const { appendQuoted(text, value); }
  void operator()(const std::vector<std::uint16_t>& numbers) const {
    text += '[';
    // The space goes before every number but the first: 3, 0, 12 gives [3 0 12], and an empty list
    // gives [].
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (i > 0) text += ' ';
      appendNumber(text, numbers[i]);
    }
    text += ']';
  }
};

}  // namespace

FieldValue rawFieldValue(const FieldView& field) {
  const FieldInfo& info = *field.info;
  const RawValue& value = field.value;
  switch (info.type) {
    case FieldType::text:
      // Trimmed while still in code page bytes, then converted.
      if (info.form == FieldForm::trimmed) return utf8FromCp437(trimmedName(value.text));
      // The text must hold at least 10 bytes, because substr throws when it starts past the end.
      // An 18-byte text becomes its first 10 bytes, a space and the other 8.
      if (info.form == FieldForm::dateAndTime)
        return utf8FromCp437(value.text.substr(0, 10)) + " " + utf8FromCp437(value.text.substr(10));
      return utf8FromCp437(value.text);
    case FieldType::words:
      return std::vector<std::uint16_t>(value.numbers.begin(), value.numbers.end());
    case FieldType::records:
      return {};
    case FieldType::word:
    case FieldType::signedWord:
    case FieldType::longWord:
      // 65535 becomes null only in a field with this form; elsewhere it stays a number.
      if (info.form == FieldForm::unknownWhenAllOnes && value.number == 0xFFFF) return {};
      return value.number;
  }
  return {};
}

void appendQuoted(std::string& text, std::string_view value) {
  text += '"';
  for (char c : value) {
    // Bytes of a multi-byte UTF-8 character are 0x80 or above, so none is mistaken for a quote or
    // backslash.
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  text += '"';
}

void appendValueText(std::string& text, const FieldValue& value) {
  std::visit(AppendText{text}, value);
}

std::int64_t numberDifference(const FieldValue& oldValue, const FieldValue& newValue) {
  const auto* before = std::get_if<std::int64_t>(&oldValue);
  const auto* after = std::get_if<std::int64_t>(&newValue);
  // A change from null to 5 also gives 0, so 0 does not prove the values equal.
  return before != nullptr && after != nullptr ? *after - *before : 0;
}

}  // namespace quellmar
