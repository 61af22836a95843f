#pragma once

#include "BoardView.h"
#include "GameState.h"
#include "GameView.h"
#include "RandomSource.h"

namespace quorvane {

// What every rule works on: the program's one game state, where it draws, and its random source.
struct Game {
  GameState& state;
  BoardView& board;
  GameView& view;
  RandomSource& random;
};

}  // namespace quorvane
