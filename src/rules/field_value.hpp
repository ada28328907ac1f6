// A compared value, of the type the export gives it, as the text report shows it,
// and the difference of two numbers.
#pragma once

#include <cstdint>
#include <string>

#include "rules/computed_values.hpp"

namespace quellmar {

// A value as the text report writes it: numbers and lists plain, texts in double
// quotes, null as "none".
void appendValueText(std::string& text, const FieldValue& value);

// The signed change of a number (new - old); 0 for anything else.
std::int64_t numberDifference(const FieldValue& oldValue, const FieldValue& newValue);

}  // namespace quellmar
