// Pieces the demo and full-capacity games share.
#pragma once

#include <cstdint>

#include "data/reference_data.hpp"

namespace quellmar::builder {

std::uint16_t word(long value);
void fillDemoReference(ReferenceData& reference);
void fillDemoStarChart(ReferenceData& reference);

}  // namespace quellmar::builder
