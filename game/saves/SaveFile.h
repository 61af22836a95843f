#pragma once

#include <QString>

#include "MapFileView.h"
#include "rules/Game.h"

namespace quorvane {

// How a save or map file operation ended.
enum class FileResult {
  Done,
  UnsafeName,  // the file name would reach outside the program folder; nothing was touched
  NotOpened,   // missing or unreadable (reading) or not creatable (writing); nothing was touched
  ReadFailed,  // the file broke off in the middle; what was read before is kept
  WriteFailed  // the file could not be written completely; an earlier file is kept as it was
};

inline constexpr const char* kSaveFileName = "game.sav";
inline constexpr const char* kMapFileName = "maps/maps.sav";

// Writes the whole game to "game.sav" (or another file) in the program folder (a folder name ending
// in "/"), behind the saving progress screen. An earlier file is replaced only by a complete new one.
FileResult WriteSaveFile(Game& game, const QString& programFolder,
                         const QString& fileName = QString::fromLatin1(kSaveFileName));

// Reads programFolder + loadFileName into the game behind the loading progress screen, then
// rebuilds the board through LoadForm. A file that cannot be opened leaves the game untouched.
FileResult ReadSaveFile(Game& game, const QString& programFolder, const QString& loadFileName);

// The editor's map: its Planet records and settings, written as a game at turn 0 with no order
// and no fleet, to "maps/maps.sav" in the program folder.
FileResult WriteMapFile(const GameState& map, MapFileView& view, const QString& programFolder);

// Reads "maps/maps.sav" of the program folder into the editor's map, then the editor's LoadForm.
FileResult ReadMapFile(GameState& map, MapFileView& view, const QString& programFolder);

}  // namespace quorvane
