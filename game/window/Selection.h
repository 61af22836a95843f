#pragma once

namespace quorvane {

// What the game window has selected on the board and which order its panel belongs to. Not part
// of the game: never saved, and cleared with the game.
struct Selection {
  int SourceCell = 0;  // the selected planet of the player, source of a move order
  bool Blinking = false;
  bool BlinkPhase = false;   // true: the next blink picture shows the overlay
  int TargetCell = 0;        // target of the move order being prepared
  int OrderCell = 0;         // planet of the production order being prepared
  bool OwnSelected = false;  // the next click on another planet of the player makes it a target
  int LastClicked = -1;      // cell of the last click, -1 after a turn
  bool ProductionPending = false;
  bool MovePending = false;
  // The production panel was opened or its amount changed: hovering over a cell without
  // production leaves the production panel alone meanwhile.
  bool PanelInUse = false;
  bool TurnRunning = false;
};

}  // namespace quorvane
