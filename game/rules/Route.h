#pragma once

#include "GameState.h"

namespace quorvane {

// TEMPORARY until the player's route rules land: fills the L-shaped route of a fleet.
void BuildRoute(ShipMove& fleet, int fromX, int fromY, int toX, int toY);

}  // namespace quorvane
