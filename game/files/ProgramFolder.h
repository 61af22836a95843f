#pragma once

#include <QString>

namespace quorvane {

// Where the programs find their files, each folder with a trailing "/": what ships with them is read
// from `shipped` (pictures, fonts, help, credits), the sample maps from "maps/" of `samples`, what
// the player writes goes to `player` (game.sav, their maps in its "maps/"), and the control
// libraries are loaded from `libraries`. Nothing ever writes below `shipped` or `samples`.
struct ProgramFolders {
  // An installed copy: the sample maps are among the shipped files.
  ProgramFolders(QString shippedFolder, QString playerFolder, QString librariesFolder);
  // A portable program folder holds everything itself; its sample maps keep a folder of their own,
  // "samples/maps/", apart from the player's "maps/", so that a map saved under a sample's name
  // takes its place in the lists without replacing it.
  ProgramFolders(const QString& portableFolder);  // NOLINT(google-explicit-constructor)

  QString shipped;
  QString player;
  QString libraries;
  QString samples;

  // The program keeps all it writes beside itself.
  bool Portable() const { return player == shipped; }
};

// The folder of a portable copy whose "maps/" holds the sample maps.
inline constexpr const char* kPortableSamplesFolder = "samples/";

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
