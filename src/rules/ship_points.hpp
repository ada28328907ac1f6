// What a ship is worth in points: one per MC and kt of supplies, three per kt of
// tritanium, duranium or molybdenum, of the cargo and of its parts' building costs.
#pragma once

#include <cstdint>

#include "data/reference_data.hpp"
#include "data/ship_records.hpp"

namespace quellmar {

// The value of the hull, engines, beams, launchers and the torpedoes or fighters on
// board. Computed in 64 bits, so large counts never wrap. A type number outside its
// table adds nothing for that part (an unknown hull also leaves the engines out,
// since the hull gives their number).
std::int64_t shipUsedPoints(const ReferenceData& ref, const ShipRecord& ship);

// shipUsedPoints plus the cargo: minerals, supplies and money.
std::int64_t shipPointScore(const ReferenceData& ref, const ShipRecord& ship);

}  // namespace quellmar
