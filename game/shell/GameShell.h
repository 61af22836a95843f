#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "frmGamesGL.h"
#include "host/ControlRegistry.h"
#include "rules/SettingsStore.h"
#include "window/GameSession.h"

namespace quorvane {

// Moves the player between the game program's working windows: the main menu, the settings window,
// the about screen and the game window. Exactly one of them is open at a time.
class GameShell {
 public:
  GameShell(ProgramFolders folders, ControlRegistry& registry, SettingsStore& preferences,
            std::uint64_t seed);
  ~GameShell();

  // A fresh main menu.
  void ShowMenu();
  void ShowSettings();

 private:
  // The game, made when a command first needs it: the menu and the settings window do without the
  // board's pictures.
  GameSession& Session();
  void Run(MenuCommand command, frmGamesGL& menu);

  ProgramFolders folders_;
  ControlRegistry& registry_;
  SettingsStore& preferences_;
  std::uint64_t seed_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace quorvane
