#pragma once

#include "frmGamesGL.h"
#include "window/GameSession.h"

namespace quorvane {

// Moves the player between the game program's working windows: the main menu, the settings window,
// the about screen and the game window. Exactly one of them is open at a time.
class GameShell {
 public:
  explicit GameShell(GameSession& session);

  // A fresh main menu.
  void ShowMenu();
  void ShowSettings();

 private:
  void Run(MenuCommand command, frmGamesGL& menu);

  GameSession& session_;
};

}  // namespace quorvane
