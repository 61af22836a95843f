#pragma once

#include <QString>

namespace quorvane {

// Where the programs find their files, each folder with a trailing "/": what ships with them is read
// from `shipped` (pictures, fonts, help, credits, sample maps), what the player writes goes to
// `player` (game.sav, their maps), and the control libraries are loaded from
// `libraries`. Nothing ever writes below `shipped`.
struct ProgramFolders {
  ProgramFolders(QString shippedFolder, QString playerFolder, QString librariesFolder);
  // A portable program folder holds all three itself.
  ProgramFolders(const QString& portableFolder);  // NOLINT(google-explicit-constructor)

  QString shipped;
  QString player;
  QString libraries;
};

// The file whose presence in the executable's folder makes that folder a portable copy.
inline constexpr const char* kPortableMarker = "portable.txt";

// The running program's folders (see ProgramFoldersOf).
ProgramFolders ProgramFolder();
// The folders of a program whose executable is in executableFolder: the folder itself when it holds
// the portable marker (the build folder); otherwise an installed program, reading from its data
// folder beside the executable's and writing to playerFolder.
ProgramFolders ProgramFoldersOf(const QString& executableFolder, const QString& playerFolder);
// The player's data folder: the AppDataLocation of organisation "Tessoral", application "Quorvane",
// named here so that the editor, a program of its own name, shares it with the game.
QString PlayerDataFolder();
// A folder path with a trailing "/"; one that already ends in "/" (the root) is used unchanged.
QString ProgramFolderOf(const QString& folder);

}  // namespace quorvane
