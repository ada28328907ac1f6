/*
 * Turns a compared value into text and measures the change between two numbers; both go by the
 * type the variant holds at the moment.
 */
#include "diff/field_value.hpp"

namespace quellmar {

namespace {

struct TextOf {
  std::string operator()(std::monostate) const { return "none"; }
  std::string operator()(std::int64_t number) const { return std::to_string(number); }
  std::string operator()(bool flag) const { return flag ? "yes" : "no"; }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  // Numbers stand in brackets with single blanks between: 3, 0 and 12 give [3 0 12], an empty list
  // gives [].
  std::string operator()(const std::vector<std::uint16_t>& numbers) const {
    std::string text = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (i > 0) text += ' ';
      text += std::to_string(numbers[i]);
    }
    return text + ']';
  }
};

}  // namespace

std::string valueText(const FieldValue& value) {
  return std::visit(TextOf{}, value);
}

// A value that was or became null also gives 0, so a result of 0 does not prove the two equal.
std::int64_t numberDifference(const FieldValue& oldValue, const FieldValue& newValue) {
  const auto* before = std::get_if<std::int64_t>(&oldValue);
  const auto* after = std::get_if<std::int64_t>(&newValue);
  return before != nullptr && after != nullptr ? *after - *before : 0;
}

}  // namespace quellmar
