#pragma once

#include "rules/Game.h"

namespace quorvane {

// Moves every fleet of the opponent that has not moved this turn by one cell; a fleet that reaches
// its target has its arrival resolved at once. Opponents' fleets are never drawn.
void StepOpponentFleets(Game& game, Side side);

}  // namespace quorvane
