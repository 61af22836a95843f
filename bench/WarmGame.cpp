/*
 * Plays a generated game of 550 planets for 300 turns from a fixed seed and keeps the result as a
 * shared starting state.
 */
#include "WarmGame.h"

#include "rules/NewGame.h"
#include "rules/SilentViews.h"
#include "turn/Turn.h"

namespace quorvane::bench {

namespace {

constexpr int kWarmUpTurns = 300;

std::unique_ptr<GameState> WarmedUpGame() {
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random(kWarmSeed);
  Game game{*state, board, view, random};
  StartNewGame(game, 3, 5, 550);
  for (int turn = 0; turn < kWarmUpTurns; ++turn) RunTurn(game);
  return state;
}

}  // namespace

const GameState& WarmStart() {
  // Played on the first call only, so that call is slow.
  static const std::unique_ptr<GameState> start = WarmedUpGame();
  return *start;
}

}  // namespace quorvane::bench
