#include "EndOfGame.h"

namespace quorvane {

void CheckEndOfGame(Game& game, const std::array<std::int16_t, kSideCount>& planets) {
  GameState& state = game.state;
  bool won = planets[OwnerCode(Side::Independents)] == 0;
  for (int k = 1; k <= state.OpponentsInPlay(); ++k) won = won && planets[OwnerCode(OpponentSide(k))] == 0;
  // With no planet left to anyone the win is told last, so it stands.
  if (won) {
    state.Result = GameResult::Won;
  } else if (planets[OwnerCode(Side::Player)] == 0) {
    state.Result = GameResult::Lost;
  } else {
    state.Result = GameResult::None;
  }
  if (state.Result != GameResult::None) game.view.ShowResult(state.Result);
}

}  // namespace quorvane
