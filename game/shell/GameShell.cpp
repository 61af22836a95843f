/*
 * Carries the player from the main menu to the other windows and back. Run receives the command
 * picked in a menu and opens the settings window, the about screen or the game, and the exit
 * callbacks handed to those windows lead to ShowMenu, which builds a new menu. The game session is
 * created by the first command that needs it and then kept, so later games reuse the same session
 * and its state.
 */
#include "GameShell.h"

#include <QApplication>

#include "HelpWindow.h"
#include "NewGameChoice.h"
#include "ProgramLifetime.h"
#include "frmAbout.h"
#include "frmMap.h"
#include "frmSet.h"
#include "rules/ResetGame.h"
#include "saves/SaveFile.h"
#include "window/frmStars.h"

namespace quorvane {

GameShell::GameShell(ProgramFolders folders, ControlRegistry& registry, SettingsStore& preferences,
                     std::uint64_t seed)
    : folders_(std::move(folders)), registry_(registry), preferences_(preferences), seed_(seed) {}

GameShell::~GameShell() = default;

GameSession& GameShell::Session() {
  if (!session_) {
    session_ = std::make_unique<GameSession>(folders_, registry_, preferences_, seed_);
    session_->SetOnExit([this] { ShowMenu(); });
    session_->SetOnHelp([](QWidget* owner) { ShowHelp(owner); });
  }
  return *session_;
}

void GameShell::ShowMenu() {
  auto* menu = new frmGamesGL(folders_.shipped,
                              [this](MenuCommand command, frmGamesGL& shown) { Run(command, shown); });
  menu->show();
}

void GameShell::ShowSettings() {
  frmSet::Commands commands;
  // The reset is passed as a callback because StartGameFromChoice runs it only when no game has
  // started, and only after the choice is in the session's state.
  commands.start = [this](const NewGameChoice& choice) {
    GameSession& session = Session();
    StartGameFromChoice(preferences_, session.State(), choice, [&session] { ResetGame(session.Rules()); });
    session.ShowGameWindow();
  };
  commands.exit = [this] { ShowMenu(); };
  auto* settings = new frmSet(registry_, folders_.shipped, preferences_, commands);
  settings->show();
}

void GameShell::Run(MenuCommand command, frmGamesGL& menu) {
  // Commands that close the menu before their window opens must not end the program in between.
  const KeepRunning keepRunning;
  const auto closeMenu = [&menu] { menu.close(); };
  switch (command) {
    case MenuCommand::NewGame:
      ShowSettings();
      menu.close();
      break;
    // Without a chosen map file the menu stays open; otherwise closing it is left to
    // StartGameFromFile through closeMenu.
    case MenuCommand::MapGame:
      if (const auto mapFile = ShowMapWindow(&menu, registry_, folders_))
        Session().Window().StartGameFromFile(*mapFile, StartedFrom::Menu, closeMenu);
      break;
    case MenuCommand::LoadGame:
      // Without a whole saved game the menu stays as it is.
      Session().Window().StartGameFromFile(QString::fromLatin1(kSaveFileName), StartedFrom::Menu, closeMenu);
      break;
    case MenuCommand::About:
      menu.close();
      ShowAbout([this] { ShowMenu(); });
      break;
    case MenuCommand::Exit:
      menu.close();
      // Quitting here is explicit, so it does not wait for the check that keepRunning holds back.
      QApplication::closeAllWindows();
      QCoreApplication::quit();
      break;
  }
}

}  // namespace quorvane
