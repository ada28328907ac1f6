// What needs a look in a turn, judged from the turn alone: each rule a pure
// function over the values the pages compute (the maxima, the happiness, the
// trend, damage, the course), and the list of the player's records that meet one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"
#include "rules/chart_geometry.hpp"

namespace quellmar {

// A structure above the maximum its colonists support (drawn light red).
bool overMaximum(std::uint16_t count, std::uint16_t maximum);
bool anyStructureOverMaximum(const PlanetRecord& planet);
// At the unhappy end of the happiness names: "unhappy" and below.
bool unhappy(std::int16_t happiness);
// The trend of colonists or natives says they shrink.
bool shrinks(char trend);
// Damage above 0, of a ship or a base.
bool damaged(std::uint16_t damage);
// At warp 0 with its destination where it is: the ship has no orders to move.
bool idle(const ShipRecord& ship);
// At warp 0 with its destination elsewhere: the player meant it to move, and it
// will not.
bool willNotMove(const ShipRecord& ship);
// The ship ID a ship's mission tows or intercepts (missions 7 and 8), or 0.
std::uint16_t towedShip(const ShipRecord& ship);
std::uint16_t interceptedShip(const ShipRecord& ship);
// Whether a ship of this ID is among the turn's own ships or targets.
bool shipInTurn(const ResultData& result, std::uint16_t id);

// The own planet nearest a point, where the star chart places it; of equally near
// ones the first in the file.
struct OwnPlanetNear {
  std::uint16_t planetId = 0;
  ChartPoint place;
  double distance = 0;
};
std::optional<OwnPlanetNear> nearestOwnPlanet(const ResultData& result,
                                              const ReferenceData& reference, ChartPoint from);
// Whether a target reaches an own planet next turn: the nearest, when it reaches any.
bool reachesOwnPlanet(const TargetRecord& target, const OwnPlanetNear& nearest);

enum class LookReason : std::uint8_t {
  shipWillNotMove,
  towsMissingShip,
  interceptsMissingShip,
  structureOverMaximum,
  colonistsUnhappy,
  nativesUnhappy,
  colonistsShrink,
  nativesShrink,
  shipDamaged,
  shipIdle,
  starbaseDamaged,
  targetInReach,
};

struct LookItem {
  LookReason reason;
  std::uint32_t position;      // the record's position (from 0) in its section
  std::uint32_t planetId = 0;  // a target in reach: the nearest own planet it reaches
  double distance = 0;         // and how far it is; a ship that will not move: to its destination
  std::uint16_t shipId = 0;    // the ship a mission tows or intercepts
};

// Every own planet, ship and base, and every target, that meets a rule. The costly
// mistakes first: the ships that will not move and those whose tow or intercept
// finds no ship; then planets, ships, starbases and targets, each in file order
// and by reason.
std::vector<LookItem> needsALook(const ResultData& result, const ReferenceData& reference);

}  // namespace quellmar
