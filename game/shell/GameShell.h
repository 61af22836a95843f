#pragma once

#include <QPointer>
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
  // A map package named from outside (the command line, a file manager): checked whole, added to
  // the player's maps (asking before it replaces one of the same name) and chosen in the map
  // window over the menu. Only while the menu is the working window; otherwise nothing.
  void OpenMapPackage(const QString& packagePath);

 private:
  // The game, made when a command first needs it: the menu and the settings window do without the
  // board's pictures.
  GameSession& Session();
  void Run(MenuCommand command, frmGamesGL& menu);
  void ShowMapWindowOver(frmGamesGL& menu, const QString& chosen = {}, const QString& problem = {});
  // Adds the package's map; the name it is listed under, or the problem that stopped it, or
  // neither when the player kept the map they had.
  struct Added {
    QString name;
    QString problem;
  };
  Added AddMapPackage(frmGamesGL& menu, const QString& packagePath);

  ProgramFolders folders_;
  ControlRegistry& registry_;
  SettingsStore& preferences_;
  std::uint64_t seed_;
  std::unique_ptr<GameSession> session_;
  QPointer<frmGamesGL> menu_;
};

}  // namespace quorvane
