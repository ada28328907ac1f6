// The turn after a game's turn, for comparing two turns: the demo's next turn with
// one change of every kind, and a full game's next turn with every record changed.
#pragma once

#include <memory>

#include "data/reference_data.hpp"
#include "data/result_data.hpp"

namespace quellmar::builder {

// Turn 38 of the demo game (`demo` is its turn 37). What changed:
//   ships: 12 moved by (5, 3), 44 took damage (12 -> 30), 148 is gone,
//     160 "Ashen Wake" is new, and ID 90 now names "Copper Tern" of another hull;
//   planets: 58 is gone, 102 is new, 17 grew (colonists 5230 -> 5600, mines 84 -> 90);
//   starbases: the one at 93 is gone, one at 17 is new, the one at 88 has 160 defense;
//   targets: 201 moved by (3, -4), 5 LY; 227 is out of sight; 279 came into sight;
//   messages: twelve before, three now, each new; combat: five before, two now, one
//     of them new; scores: race 4 has 9 planets (was 8), race 3 has 3 bases (was 2).
std::unique_ptr<ResultData> makeNextDemoTurn(const ResultData& demo);

// The demo game's turn after `previous` (its turn 38 or a later one), for a history
// of several turns: each ship moves toward its destination by at most warp squared
// light years a turn and stops there; own planets' colonists grow by 4 % and their
// money by 150 MC; each race's planets grow by its number modulo 3 (race 4, the
// player, by one), and the targets in sight drift 6 light years west.
std::unique_ptr<ResultData> makeFollowingDemoTurn(const ResultData& previous);

// Every ship, planet, starbase and target of `full` changed in a field; ships and
// targets also moved. Messages and combat records new, every score row changed.
std::unique_ptr<ResultData> makeFullNextTurn(const ResultData& full);

}  // namespace quellmar::builder
