/*
 * Maps the outcome of starting a game to the two lines of text shown to the player, or to an empty
 * list when there is nothing to say.
 */
#include "GameStartMessage.h"

#include <QCoreApplication>

namespace quorvane {

QStringList GameStartMessage(GameStart start) {
  switch (start) {
    case GameStart::NoFile:
      return {QCoreApplication::translate("GameStart", "Сохраненной игры нет:"),
              QCoreApplication::translate("GameStart", "файл game.sav не найден")};
    case GameStart::Damaged:
      return {QCoreApplication::translate("GameStart", "Файл game.sav поврежден,"),
              QCoreApplication::translate("GameStart", "игра не загружена")};
    case GameStart::PartlyRead:
      return {QCoreApplication::translate("GameStart", "Файл game.sav поврежден,"),
              QCoreApplication::translate("GameStart", "игра загружена не полностью")};
    // Listed by name rather than under a default, so a compiler can warn when a new outcome has no
    // case.
    case GameStart::Started:
    case GameStart::Busy:
      break;
  }
  return {};
}

}  // namespace quorvane
