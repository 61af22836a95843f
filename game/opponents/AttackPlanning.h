#pragma once

#include "rules/Game.h"

namespace quorvane {

// Lets each planet of the opponent, in cell order, pick a target by random draws and send a fleet.
// The player's side goes through the same when the computer plays it.
void PlanOpponentAttacks(Game& game, Side side);

// Sends n ships of the opponent from cell s to cell t; the new fleet takes its first step at once.
void DispatchOpponentFleet(Game& game, Side side, int s, int t, int n);

}  // namespace quorvane
