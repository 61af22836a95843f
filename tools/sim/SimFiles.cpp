/*
 * Loads a map package or a saved game into a fresh GameState without a window. LoadGame resets the
 * state, then reads into it through a Game wired to silent views; a package is first unpacked in
 * memory. Failures surface as BadArguments naming the path.
 */
#include "SimFiles.h"

#include <QFileInfo>

#include "SimArguments.h"
#include "maps/MapPackage.h"
#include "rules/ResetGame.h"
#include "rules/SilentViews.h"
#include "saves/SaveFile.h"

namespace quorvane::sim {

namespace {

[[noreturn]] void CannotRead(const std::string& path) {
  throw BadArguments{"cannot read " + path};
}

// Unpacks the package as the map window does, whatever the file's name, and returns the map file.
QByteArray UnpackPackage(const std::string& path) {
  const QFileInfo package(QString::fromStdString(path));
  QByteArray mapFile;
  if (const PackageResult result = UnpackMapFile(package.absoluteFilePath(), mapFile);
      result != PackageResult::Done) {
    throw BadArguments{"cannot read " + path + ": " +
                       PackageProblem(result, package.completeBaseName()).toStdString()};
  }
  return mapFile;
}

}  // namespace

FileParts SplitPath(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  // The slash is added because absolutePath() normally ends without one: "maps/a.sav" under /home
  // becomes "/home/maps/" and "a.sav".
  return {info.absolutePath() + QLatin1Char('/'), info.fileName()};
}

std::unique_ptr<GameState> LoadGame(const std::string& path, std::uint64_t seed) {
  // Turns away missing files and folders before any state is built.
  if (!QFileInfo(QString::fromStdString(path)).isFile()) CannotRead(path);
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random(seed);
  Game game{*state, board, view, random};
  ResetGame(game);
  const FileParts file = SplitPath(path);
  // The extension alone picks the reader, in any letter case.
  const FileResult read = file.name.endsWith(QStringLiteral(".qvm"), Qt::CaseInsensitive)
                              ? ReadSaveFile(game, UnpackPackage(path))
                              : ReadSaveFile(game, file.folder, file.name);
  if (read != FileResult::Done) CannotRead(path);
  return state;
}

}  // namespace quorvane::sim
