#pragma once

#include "Game.h"

namespace quorvane {

// Clears the whole game but the settings, TurnNumber, the event marks and GameStarted, then
// rebuilds the board (generating a new game unless the state was read from a file).
void ResetGame(Game& game);

}  // namespace quorvane
