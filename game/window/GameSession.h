#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/ControlRegistry.h"
#include "rules/Game.h"
#include "rules/SettingsStore.h"
#include "files/ProgramFolder.h"

namespace quorvane {

class frmStars;

// The game program's one game for its whole run: the state, the random source, the board and the
// game window frmStars. The window is created when first needed and only hidden when the player
// leaves it, so the board keeps its picture while the menu or settings are shown.
class GameSession {
 public:
  GameSession(ProgramFolders folders, ControlRegistry& registry, SettingsStore& preferences,
              std::uint64_t seed);
  ~GameSession();

  // Where the session reads its pictures and maps and writes the saved game.
  const ProgramFolders& Folders() const;
  ControlRegistry& Registry();
  SettingsStore& Preferences();
  GameState& State();
  // The state with the window's board and view: what every rule takes. Creates the window.
  Game& Rules();
  frmStars& Window();

  void ShowGameWindow();
  // A turn, a load or a save is running: commands that would replace, save or leave the game
  // are ignored meanwhile.
  bool Busy() const;

  // What the window's exit (butExt, or closing it) leads to: the shell shows the main menu. The
  // window is hidden either way; without a handler nothing else happens.
  void SetOnExit(std::function<void()> onExit);
  // The help command's handler, with the game window as owner; none does nothing.
  void SetOnHelp(std::function<void(QWidget* owner)> onHelp);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace quorvane
