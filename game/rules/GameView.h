#pragma once

#include <cstdint>

#include "GameEvents.h"

namespace quorvane {

// Kinds of the progress screen; the recording views in the tests print the numbers.
enum class ProgressKind { GameCreation = 1, Saving = 2, Loading = 3 };

// What the rules show outside the board, in the game's own terms, and the event loop they yield
// to. The game window implements it; tests record the calls, the simulator stays silent.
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

  // A battle of the player's fleet, an attack on a planet of the player's or completed ships, in
  // the battle or production panel.
  virtual void ShowReport(const TurnReport& report) = 0;
  // Why an order was refused, on the message line.
  virtual void ShowRefusal(Refusal refusal) = 0;
  // Who is acting, on the status line; opponent is 1..5 for TurnPhase::Opponent.
  virtual void ShowPhase(TurnPhase phase, int opponent) = 0;
  // The statistics panel: the planets and forces of the sides that activeSides puts in play.
  virtual void ShowSideCounts(const SideCounts& counts, int activeSides) = 0;
  // The game is won or lost: the result on the status line, the turn controls hidden.
  virtual void ShowResult(GameResult result) = 0;
  virtual void ShowOrderPanel(const OrderPanelContent& content) = 0;

  // Start of a turn: clears the panels, drops any pending order and hides the next-turn button.
  virtual void BeginTurn() = 0;
  // A short pause at the end of a turn that keeps the window responsive, so the last status can be read.
  virtual void ClosingPause() = 0;
  // End of a turn: repaints the board, clears the status line and shows the next-turn button unless
  // the game is over, shows the first report line and drops the selection.
  virtual void EndTurn(bool gameOver) = 0;
};

}  // namespace quorvane
