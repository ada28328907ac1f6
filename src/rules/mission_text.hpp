// A ship's orders in words: the mission number with its two arguments, as the ship
// page shows them after "Mission: ".
#pragma once

#include <cstdint>

#include "rules/bounded_text.hpp"

namespace quellmar {

// Mission 9 is named by the ship's race; an owner outside 1 to 11 gets the generic
// text, as does every mission number without a name of its own.
BoundedText missionText(std::uint16_t mission, std::uint16_t interceptTarget,
                        std::uint16_t towTarget, std::uint16_t owner);

}  // namespace quellmar
