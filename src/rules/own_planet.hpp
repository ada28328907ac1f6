// Which planet records are the player's own: those whose owner is the player the
// turn is for. The star chart and Needs a look both judge by this one rule, so a
// record of another owner is nobody's own planet on either.
#pragma once

#include "data/result_data.hpp"

namespace quellmar {

inline bool isOwnPlanet(const ResultData& result, const PlanetRecord& planet) {
  return planet.owner == result.turnInfo.player;
}

}  // namespace quellmar
