// List cells written short in tests' tables: a number sorts by its value, a text
// by its letters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rules/list_order.hpp"

namespace quellmar::testing {

inline ListCell number(std::int64_t value) {
  return {std::to_string(value), value};
}
inline ListCell text(std::string value) {
  return {std::move(value), std::nullopt};
}

}  // namespace quellmar::testing
