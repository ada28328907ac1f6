// Pieces the demo and full-capacity games share.
#pragma once

#include <concepts>
#include <cstdint>

#include "data/reference_data.hpp"

namespace quellmar::builder {

// The low 16 bits of a whole number, as a file stores it in a word.
template <std::integral Number>
constexpr std::uint16_t word(Number value) {
  return static_cast<std::uint16_t>(value);
}
void fillDemoReference(ReferenceData& reference);
void fillDemoStarChart(ReferenceData& reference);

}  // namespace quellmar::builder
