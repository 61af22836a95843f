#include "SimFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "SimArguments.h"
#include "SimViews.h"
#include "rules/ResetGame.h"
#include "saves/MapNames.h"
#include "saves/MapPackage.h"
#include "saves/SaveFile.h"

namespace quorvane::sim {

namespace {

// The package's name inside the working folder: the file's own name may be none the game lists.
constexpr const char* kWorkingName = "map";

[[noreturn]] void CannotRead(const std::string& path) {
  throw BadArguments{"cannot read " + path};
}

// Unpacks the package into a folder of its own, so that no "maps/maps.sav" beside it is touched,
// and returns the map file's folder.
QString UnpackPackage(const QTemporaryDir& work, const std::string& path) {
  const QFileInfo package(QString::fromStdString(path));
  const QString folder = work.path() + QLatin1Char('/');
  const QString name = QString::fromLatin1(kWorkingName);
  if (!QDir().mkpath(MapsFolder(folder)) ||
      !QFile::link(package.absoluteFilePath(), PackageFile(folder, name))) {
    CannotRead(path);
  }
  if (const PackageResult result = UnpackMap(folder, name); result != PackageResult::Done) {
    throw BadArguments{"cannot read " + path + ": " +
                       PackageProblem(result, package.completeBaseName()).toStdString()};
  }
  return folder;
}

}  // namespace

FileParts SplitPath(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return {info.absolutePath() + QLatin1Char('/'), info.fileName()};
}

std::unique_ptr<GameState> LoadGame(const std::string& path, std::uint64_t seed) {
  if (!QFileInfo(QString::fromStdString(path)).isFile()) CannotRead(path);
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SimView view;
  SeededRandom random(seed);
  Game game{*state, board, view, random};
  ResetGame(game);
  QTemporaryDir work;
  FileParts file = SplitPath(path);
  if (file.name.endsWith(QStringLiteral(".qvm"), Qt::CaseInsensitive)) {
    if (!work.isValid()) CannotRead(path);
    file = {UnpackPackage(work, path), QString::fromLatin1(kMapFileName)};
  }
  if (ReadSaveFile(game, file.folder, file.name) != FileResult::Done) CannotRead(path);
  return state;
}

}  // namespace quorvane::sim
