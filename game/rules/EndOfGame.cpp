#include "EndOfGame.h"

#include <string_view>

namespace quorvane {

namespace {

void ShowGameEnd(Game& game, int left, std::string_view text) {
  game.view.ClearPanel(Panel::Status);
  game.view.DrawPanelText(Panel::Status, left, 0, TextColour::EndOfGame, text);
  game.view.HideTurnControls();
  game.state.GameOver = true;
}

}  // namespace

void CheckEndOfGame(Game& game, const std::array<std::int16_t, kSideCount>& planets) {
  GameState& state = game.state;
  if (planets[OwnerCode(Side::Player)] == 0) {
    ShowGameEnd(game, 19, "Вы проиграли");
  } else {
    state.GameOver = false;
  }
  bool won = planets[OwnerCode(Side::Independents)] == 0;
  for (int k = 1; k <= state.OpponentsInPlay(); ++k) won = won && planets[OwnerCode(OpponentSide(k))] == 0;
  if (won) ShowGameEnd(game, 21, "Вы выиграли");
}

}  // namespace quorvane
