#pragma once

#include "rules/Game.h"

namespace quorvane {

// Moves every fleet of the opponent that has not moved this turn by one cell; a fleet that reaches
// its target has its arrival resolved at once.
void StepOpponentFleets(Game& game, Side side);

// Resolves the arrival of the opponent's fleet in slot i: reinforcement or battle, then frees the slot.
void ResolveOpponentArrival(Game& game, Side side, int i);

// Tells the player about an attack on the player's planet on cell t.
void ReportAttackOnPlayer(Game& game, int t, bool captured, int l, int c);

// Cancels the owner's running production order on cell t, if there is one.
void CancelProductionAt(GameState& state, int owner, int t);

}  // namespace quorvane
