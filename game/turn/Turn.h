#pragma once

#include "rules/Game.h"

namespace quorvane {

// Who decides for the player's side: the player's own orders, or the computer by opponent 1's
// production and attack rules (balance runs play a map with no one at the board).
enum class PlayerTurn { Orders, Computer };

// Resolves one whole turn: the player's fleets and production, then the independents and every
// opponent in play, then the statistics and the end-of-game test.
void RunTurn(Game& game, PlayerTurn player = PlayerTurn::Orders);

// Runs a turn unless one is already running (the event loop runs inside a turn, so the next-turn
// command can arrive again); turnRunning is the window's guard. Returns whether a turn ran.
bool RunTurnGuarded(Game& game, bool& turnRunning);

// Removes this turn's event icons, redrawing each marked cell for its current owner.
void ClearEventMarks(Game& game);

}  // namespace quorvane
