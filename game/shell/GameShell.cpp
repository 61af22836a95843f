/*
 * Carries out the main menu's commands and passes the player on between the windows. A menu made
 * by ShowMenu calls back into Run, and the settings window, the about screen and the game session
 * each get a callback that ends in ShowMenu again. A map package from outside is added first and
 * then takes the same way as the menu's own map command, through ShowMapWindowOver. The game
 * session is shared: the first command that needs it makes it, and later games reuse it.
 */
#include "GameShell.h"

#include <QApplication>
#include <QFileInfo>

#include "ui/HelpWindow.h"
#include "NewGameChoice.h"
#include "ProgramLifetime.h"
#include "frmAbout.h"
#include "frmMap.h"
#include "frmNotice.h"
#include "frmSet.h"
#include "maps/MapImport.h"
#include "maps/MapNames.h"
#include "mapui/ReplaceQuestion.h"
#include "rules/ResetGame.h"
#include "saves/SaveFile.h"
#include "window/GameStartMessage.h"
#include "window/frmStars.h"

namespace quorvane {

// The registry and the preferences are kept by reference and handed on to the session, so both
// must outlive the shell.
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
  // A QPointer, so it turns null once the menu is destroyed and OpenMapPackage can test it.
  menu_ = menu;
  menu->show();
}

void GameShell::ShowMapWindowOver(frmGamesGL& menu, const QString& chosen, const QString& problem) {
  // OpenMapPackage gets here without passing through Run, so the hold is taken here too; holds are
  // counted and may nest.
  const KeepRunning keepRunning;
  // Without a chosen map the menu stays open and no session is made.
  if (const auto mapFile = ShowMapWindow(&menu, registry_, folders_, chosen, problem))
    Session().Window().StartGameFromFile(*mapFile, StartedFrom::Menu, [&menu] { menu.close(); });
}

void GameShell::OpenMapPackage(const QString& packagePath) {
  if (!menu_ || !menu_->isVisible() || QApplication::activeModalWidget() != nullptr) return;
  frmGamesGL& menu = *menu_;
  const Added added = AddMapPackage(menu, packagePath);
  // Also reached when the player declined the replacement: both strings are then empty, and the
  // map window opens with nothing chosen.
  ShowMapWindowOver(menu, added.name, added.problem);
}

GameShell::Added GameShell::AddMapPackage(frmGamesGL& menu, const QString& packagePath) {
  const PackageFromOutside package = ReadPackageFromOutside(packagePath);
  if (!package.problem.isEmpty()) return {{}, package.problem};
  const QString& writeTo = folders_.player;
  // The player's own package opened where it lies is already theirs.
  const QString own = QFileInfo(PackageFile(writeTo, package.name)).canonicalFilePath();
  // canonicalFilePath is empty for a file that does not exist, so the first test keeps two missing
  // files from passing as the same one.
  if (!own.isEmpty() && own == QFileInfo(packagePath).canonicalFilePath()) return {package.name, {}};
  QString name = package.name;
  // Names match regardless of case, and the break below leaves at most one question. A package
  // "Nova" over the player's "nova" is added as "nova"; over a sample alone it stays "Nova".
  for (const QString& listed : ListMapNames(folders_.samples, writeTo)) {
    if (listed.compare(name, Qt::CaseInsensitive) != 0) continue;
    QuestionWindow question(&menu, registry_, folders_.shipped,
                            ReplaceMapQuestion(QStringLiteral("Quorvane")));
    if (question.Ask() != kReplace) return {};
    // A map of the player's replaced keeps its files' spelling.
    for (const QString& players : ListMapNames(MapsFolder(writeTo)))
      if (players.compare(name, Qt::CaseInsensitive) == 0) name = players;
    break;
  }
  const MapCommandResult result = AddPackageFromOutside(package, writeTo, name);
  if (!result.done) return {{}, result.problem};
  return {name, {}};
}

void GameShell::ShowSettings() {
  frmSet::Commands commands;
  commands.start = [this](const NewGameChoice& choice) {
    GameSession& session = Session();
    // The captured session stays valid, as the shell never replaces the one it has made.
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
      // Opened before the menu closes, so a window is on screen throughout.
      ShowSettings();
      menu.close();
      break;
    case MenuCommand::MapGame:
      ShowMapWindowOver(menu);
      break;
    case MenuCommand::LoadGame: {
      // Without a whole saved game the menu stays as it is, and a notice over it says why.
      const GameStart start = Session().Window().StartGameFromFile(QString::fromLatin1(kSaveFileName),
                                                                   StartedFrom::Menu, closeMenu);
      if (start == GameStart::NoFile || start == GameStart::Damaged)
        ShowNotice(&menu, registry_, folders_.shipped, GameStartMessage(start));
      break;
    }
    case MenuCommand::About:
      menu.close();
      ShowAbout([this] { ShowMenu(); });
      break;
    case MenuCommand::Exit:
      menu.close();
      // Reaches the windows besides the menu; quit then ends the event loop without waiting for
      // the check that releasing keepRunning schedules.
      QApplication::closeAllWindows();
      QCoreApplication::quit();
      break;
  }
}

}  // namespace quorvane
