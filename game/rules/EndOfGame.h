#pragma once

#include <array>
#include <cstdint>

#include "Game.h"

namespace quorvane {

// The win and loss test on the planet counts of every side (by owner code): lost when the player
// holds no planet, won when the independents and every opponent in play hold none (won when both
// hold). Sets the state's Result and shows it when the game is over.
void CheckEndOfGame(Game& game, const std::array<std::int16_t, kSideCount>& planets);

}  // namespace quorvane
