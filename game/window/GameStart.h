#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

namespace quorvane {

// What a game is started from: a file of the program folder by name ("game.sav"), or a whole file
// held in memory (the map the map window unpacked).
using GameFile = std::variant<QString, QByteArray>;

// Whose road into the game it is. The game window's own load keeps every field the file does not
// hold; the main menu's load and the map window close the menu, reset the game, mark it started
// and show the game window.
enum class StartedFrom { GameWindow, Menu };

// How starting a game from a file ended; each caller words it in its own way.
enum class GameStart {
  Started,     // the game is the file's
  NoFile,      // there is no such file; nothing was touched
  Damaged,     // the file holds no whole game; nothing was touched
  PartlyRead,  // the file changed after its check and broke off: the game holds what came before
  Busy         // a turn, a load or a save is running; nothing was touched
};

}  // namespace quorvane
