/*
 * Turns a path from the command line into a game state, or throws BadArguments with that path in
 * its message. LoadGame takes one of two routes by the file's ending: a package is unpacked and
 * checked in memory, any other file is checked on disk. Both routes meet in one reset and one read
 * into a fresh state.
 */
#include "SimFiles.h"

#include <QFileInfo>

#include "SimArguments.h"
#include "maps/MapPackage.h"
#include "rules/ResetGame.h"
#include "rules/SilentViews.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"

namespace quorvane::sim {

namespace {

[[noreturn]] void CannotRead(const std::string& path) {
  throw BadArguments{"cannot read " + path};
}

// Unpacks the package as the map window does, whatever the file's name, and returns the map file.
QByteArray UnpackPackage(const std::string& path) {
  const QFileInfo package(QString::fromStdString(path));
  QByteArray mapFile;
  PackageResult result = UnpackMapFile(package.absoluteFilePath(), mapFile);
  // As the map window: a member that holds no whole map is a damaged package.
  if (result == PackageResult::Done && CheckSaveFile(mapFile) != SaveFileState::Complete)
    result = PackageResult::Damaged;
  if (result != PackageResult::Done) {
    throw BadArguments{"cannot read " + path + ": " +
                       PackageProblem(result, package.completeBaseName()).toStdString()};
  }
  return mapFile;
}

}  // namespace

// The folder is absolute and ends in a slash, so a bare "a.sav" gives the current directory's path
// and "a.sav".
FileParts SplitPath(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return {info.absolutePath() + QLatin1Char('/'), info.fileName()};
}

void CheckSavedGame(const std::string& path) {
  const FileParts file = SplitPath(path);
  switch (CheckSaveFile(file.folder, file.name)) {
    case SaveFileState::Complete:
      return;
    case SaveFileState::Missing:
      throw BadArguments{"cannot read " + path + ": no such file"};
    case SaveFileState::Damaged:
      throw BadArguments{"cannot read " + path + ": no whole saved game"};
  }
}

std::unique_ptr<GameState> LoadGame(const std::string& path, std::uint64_t seed) {
  if (!QFileInfo(QString::fromStdString(path)).isFile()) CannotRead(path);
  const FileParts file = SplitPath(path);
  // The ending alone decides, in either case: "MAP.QVM" is a package too.
  const bool package = file.name.endsWith(QStringLiteral(".qvm"), Qt::CaseInsensitive);
  QByteArray mapFile;
  if (package) {
    mapFile = UnpackPackage(path);
  } else {
    CheckSavedGame(path);
  }
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random(seed);
  Game game{*state, board, view, random};
  // The reset comes first, since it would wipe what the read puts into the state.
  ResetGame(game);
  const FileResult read = package ? ReadSaveFile(game, mapFile) : ReadSaveFile(game, file.folder, file.name);
  if (read != FileResult::Done) CannotRead(path);
  // The board, the view and the seeded source end here; the caller gets the state alone.
  return state;
}

}  // namespace quorvane::sim
