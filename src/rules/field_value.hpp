// A field's value, of the type the export gives it: read from a listed raw field,
// written as the comparison's text report shows it, and the difference of two numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/record_fields.hpp"
#include "rules/computed_values.hpp"

namespace quellmar {

// A listed raw field as the export writes it and the comparison compares it:
// numbers as numbers, a run of words as a list, a text in UTF-8 whole, trimmed or as
// date and time as its list entry says, null where the field says "not known". A
// nested-records entry has no value of its own (its fields are visited one by one):
// null.
FieldValue rawFieldValue(const FieldView& field);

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
