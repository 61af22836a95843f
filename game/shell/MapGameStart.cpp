#include "MapGameStart.h"

#include <QCoreApplication>

#include "rules/ResetGame.h"
#include "saves/SaveFile.h"
#include "ui/BusyPointer.h"

namespace quorvane {

void StartGameOnMap(GameSession& session, const QByteArray& mapFile, const std::function<void()>& closeMenu) {
  // A game that is still running a turn, a load or a save is not replaced under it.
  if (session.Busy()) return;
  {
    BusyPointer busy;
    if (closeMenu) closeMenu();
    QCoreApplication::processEvents();
    ResetGame(session.Rules());
    session.State().GameStarted = true;
    QCoreApplication::processEvents();
    ReadSaveFile(session.Rules(), mapFile);
    QCoreApplication::processEvents();
  }
  session.ShowGameWindow();
}

}  // namespace quorvane
