#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane {

// Kinds of the progress screen.
enum class ProgressKind { StartUp = 0, GameCreation = 1, Saving = 2, Loading = 3 };

// The game window's text panels that the rules write into.
enum class Panel {
  Message,     // the message line with the refusals of orders
  Order,       // the order panel beside the amount scroll bar
  Production,  // production under the pointer, last completed production
  Battle,      // last battle of the turn
  Statistics,  // planets and forces of the sides in play
  Status,      // which side is acting, the end of the game
};

enum class TextColour { Title, Detail, EndOfGame };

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

  virtual void ClearPanel(Panel panel) = 0;
  // Draws one line of text with its top-left corner at (x, y) pixels of the panel.
  virtual void DrawPanelText(Panel panel, int x, int y, TextColour colour, std::string_view text) = 0;
  // Hides the amount scroll bar, the confirm, cancel and next-turn buttons: the game is over.
  virtual void HideTurnControls() = 0;

  // Start of a turn: clears the panels, drops any pending order and hides the next-turn button.
  virtual void BeginTurn() = 0;
  // A short pause at the end of a turn that keeps the window responsive, so the last status can be read.
  virtual void ClosingPause() = 0;
  // End of a turn: repaints the board, clears the status line and shows the next-turn button unless
  // the game is over, shows the first report line and drops the selection.
  virtual void EndTurn(bool gameOver) = 0;
};

}  // namespace quorvane
