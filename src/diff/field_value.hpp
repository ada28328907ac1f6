// One value of a compared field, of the type the export gives it: a number, a
// flag, a UTF-8 text, a list of numbers (the storage of a starbase), or null where the export
// writes null.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quellmar {

using FieldValue =
    std::variant<std::monostate, std::int64_t, bool, std::string, std::vector<std::uint16_t>>;

// A value as the text report writes it: numbers and lists plain, texts in double
// quotes, null as "none".
void appendValueText(std::string& text, const FieldValue& value);

// The signed change of a number (new - old); 0 for anything else.
std::int64_t numberDifference(const FieldValue& oldValue, const FieldValue& newValue);

}  // namespace quellmar
