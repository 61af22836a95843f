#pragma once

#include <array>
#include <cstdint>

#include "Game.h"

namespace quorvane {

// The win and loss test on the planet counts of every side (by owner code): lost when the player
// holds no planet, won when the independents and every opponent in play hold none. Sets GameOver
// and, when the game ends, shows the result on the status line and hides the turn controls.
void CheckEndOfGame(Game& game, const std::array<std::int16_t, kSideCount>& planets);

}  // namespace quorvane
