#include "GameShell.h"

#include <QApplication>
#include <QEventLoopLocker>

#include "NewGameChoice.h"
#include "frmSet.h"
#include "rules/ResetGame.h"

namespace quorvane {

GameShell::GameShell(GameSession& session) : session_(session) {
  session_.SetOnExit([this] { ShowMenu(); });
}

void GameShell::ShowMenu() {
  auto* menu = new frmGamesGL(session_.Folder(),
                              [this](MenuCommand command, frmGamesGL& menu) { Run(command, menu); });
  menu->show();
}

void GameShell::ShowSettings() {
  frmSet::Commands commands;
  commands.start = [this](const NewGameChoice& choice) {
    StartGameFromChoice(session_.Preferences(), session_.State(), choice,
                        [this] { ResetGame(session_.Rules()); });
    session_.ShowGameWindow();
  };
  commands.exit = [this] { ShowMenu(); };
  auto* settings = new frmSet(session_.Registry(), session_.Folder(), session_.Preferences(), commands);
  settings->show();
}

void GameShell::Run(MenuCommand command, frmGamesGL& menu) {
  // Commands that close the menu before their window opens must not end the program in between.
  const QEventLoopLocker keepRunning;
  switch (command) {
    case MenuCommand::NewGame:
      ShowSettings();
      menu.close();
      break;
    case MenuCommand::MapGame:
      // TODO(shell): the map window frmMap, modal over the menu, once it is in.
      break;
    case MenuCommand::LoadGame:
      session_.LoadGameFromMenu([&menu] { menu.close(); });
      break;
    case MenuCommand::About:
      menu.close();
      // TODO(shell): the about screen, once it is in.
      break;
    case MenuCommand::Exit:
      menu.close();
      QApplication::closeAllWindows();
      QCoreApplication::quit();
      break;
  }
}

}  // namespace quorvane
