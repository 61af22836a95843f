#pragma once

#include <QString>

#include "rules/GameState.h"

namespace quorvane {

// A board cell in words, for the board's accessible object: the planet with its owner and ships,
// or an empty cell, and where the cell lies. The same words serve the game and the editor.
QString CellDescription(const GameState& state, int cell);

}  // namespace quorvane
