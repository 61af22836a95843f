#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane {

// Kinds of the progress screen.
enum class ProgressKind { StartUp = 0, GameCreation = 1, Saving = 2, Loading = 3 };

// Whose battle the battle panel shows: the player's fleet attacking, or an attack on the player.
enum class BattlePanelKind { PlayerAttack, AttackOnPlayer };

// What the rules show outside the board, and the event loop they yield to. The game window
// implements it; tests record the calls, the simulator stays silent.
class GameView {
 public:
  virtual ~GameView() = default;

  virtual void ShowProgress(ProgressKind kind) = 0;
  virtual void CloseProgress() = 0;
  // Lets the window process pending events in the middle of a long operation.
  virtual void ProcessEvents() = 0;

  // Drops the selected and blinking planet, the move target and the open order panel.
  virtual void ClearSelection() = 0;
  // Clears every panel, drops pending orders and shows only the next-turn button.
  virtual void PrepareWindow() = 0;
  virtual void ShowTurnNumber(std::int32_t turn) = 0;
  // Start of a turn: clears the panels, drops any pending order and hides the next-turn button.
  virtual void BeginTurn() = 0;
  // The status line naming who is acting.
  virtual void ShowStatus(std::string_view text) = 0;
  // A short pause at the end of the turn with the window kept responsive, so the last status can be read.
  virtual void ClosingPause() = 0;
  // End of a turn: repaints the board, shows the next-turn button unless the game is over, shows the
  // first report line and drops the selection.
  virtual void EndTurn(bool gameOver) = 0;
  // Shows the latest battle involving the player: won or lost for the player, the planet, the
  // ships captured and the losses.
  virtual void ShowBattlePanel(BattlePanelKind kind, bool playerWon, std::string_view planetName,
                               int captured, int losses) = 0;
};

}  // namespace quorvane
