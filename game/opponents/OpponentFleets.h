#pragma once

#include "rules/Game.h"

namespace quorvane {

// Moves every fleet of the opponent that has not moved this turn by one cell; a fleet that reaches
// its target has its arrival resolved at once. Opponents' fleets are never drawn.
void StepOpponentFleets(Game& game, Side side);

// Resolves the arrival of the opponent's fleet in slot i: reinforcement or battle, then frees the slot.
void ResolveOpponentArrival(Game& game, Side side, int i);

// Tells the player about an attack on the player's planet on cell t: l and c are the battle's two
// numbers (c is the attacking fleet's size when the planet held).
void ReportAttackOnPlayer(Game& game, int t, bool captured, int l, int c);

}  // namespace quorvane
