#pragma once

#include "rules/Game.h"

namespace quorvane {

// Places new production orders of a computer side (the independents, an opponent, or the player's
// side when the computer plays it) on randomly drawn planets of its own.
void PlaceComputerOrders(Game& game, Side side);

// Counts the side's running orders down and completes those that are due.
void AdvanceComputerOrders(Game& game, Side side);

}  // namespace quorvane
