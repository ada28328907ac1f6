#include "rules/field_value.hpp"

#include "rules/text.hpp"

namespace quellmar {

namespace {

struct AppendText {
  std::string& text;
  void operator()(std::monostate) const { text += "none"; }
  void operator()(std::int64_t number) const { appendNumber(text, number); }
  void operator()(bool flag) const { text += flag ? "yes" : "no"; }
  void operator()(const std::string& value) const { appendQuoted(text, value); }
  void operator()(const std::vector<std::uint16_t>& numbers) const {
    text += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (i > 0) text += ' ';
      appendNumber(text, numbers[i]);
    }
    text += ']';
  }
};

}  // namespace

void appendQuoted(std::string& text, std::string_view value) {
  text += '"';
  for (char c : value) {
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
  return before != nullptr && after != nullptr ? *after - *before : 0;
}

}  // namespace quellmar
