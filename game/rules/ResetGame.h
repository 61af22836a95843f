#pragma once

#include "Game.h"

namespace quorvane {

// Clears the whole game but the settings, TurnNumber and GameStarted, then rebuilds the board
// (generating a new game unless the state was read from a file), which drops the event marks.
void ResetGame(Game& game);

}  // namespace quorvane
