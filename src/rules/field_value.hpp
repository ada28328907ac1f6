// A compared value, of the type the export gives it, as the text report shows it,
// and the difference of two numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/computed_values.hpp"

namespace quellmar {

// A value as the text report writes it: numbers and lists plain, texts quoted as
// appendQuoted quotes them, null as "none".
void appendValueText(std::string& text, const FieldValue& value);

// The text in double quotes, a quote or backslash in it after a backslash, so that
// a name holding `"` or ` -> ` cannot be read as the end of the name or as another
// change.
void appendQuoted(std::string& text, std::string_view value);

// The signed change of a number (new - old); 0 for anything else.
std::int64_t numberDifference(const FieldValue& oldValue, const FieldValue& newValue);

}  // namespace quellmar
