#pragma once

#include <QString>

#include "MapFileView.h"
#include "files/WriteProblem.h"
#include "rules/Game.h"

namespace quorvane {

// How a save or map file operation ended.
enum class FileResult {
  Done,
  UnsafeName,  // the file name would reach outside the program folder; nothing was touched
  NotOpened,   // missing or unreadable (reading) or not creatable (writing); nothing was touched
  ReadFailed,  // the file broke off in the middle or held no whole game; what was read is kept
  WriteFailed  // the file could not be written completely; an earlier file is kept as it was
};

inline constexpr const char* kSaveFileName = "game.sav";
// A whole game with every fleet in flight stays far below this; only a regular file of at most
// this size is read as a saved game.
inline constexpr qint64 kSaveFileLimit = 64 * 1024 * 1024;

// Writes the whole game to "game.sav" (or another file) in the program folder (a folder name ending
// in "/"), behind the saving progress screen. An earlier file is replaced only by a complete new one.
// A write that fails tells why through problem.
FileResult WriteSaveFile(Game& game, const QString& programFolder,
                         const QString& fileName = QString::fromLatin1(kSaveFileName),
                         WriteProblem* problem = nullptr);

// Reads programFolder + loadFileName into the game behind the loading progress screen, then
// rebuilds the board through LoadForm. A file that cannot be opened leaves the game untouched; one
// that holds no whole game (CheckSaveFile) is read by the format's rules and ends in ReadFailed.
FileResult ReadSaveFile(Game& game, const QString& programFolder, const QString& loadFileName);
// The same for a file held in memory: the map of a package, unpacked for this game alone.
FileResult ReadSaveFile(Game& game, const QByteArray& file);

// The editor's map: its Planet records and settings, written as a game at turn 0 with no order
// and no fleet. The map file lives in memory only, on its way into or out of a package, so that
// no other program's file can take its place.
QByteArray WriteMapFile(const GameState& map, MapFileView& view);

// Reads a map file into the editor's map, then the editor's LoadForm.
FileResult ReadMapFile(GameState& map, MapFileView& view, const QByteArray& file);

}  // namespace quorvane
