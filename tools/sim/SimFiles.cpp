#include "SimFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "SimArguments.h"
#include "maps/MapNames.h"
#include "maps/MapPackage.h"
#include "rules/ResetGame.h"
#include "rules/SilentViews.h"
#include "saves/SaveFile.h"

namespace quorvane::sim {

namespace {

// The package's name inside the working folder: the file's own name may be none the game lists.
constexpr const char* kWorkingName = "map";

[[noreturn]] void CannotRead(const std::string& path) {
  throw BadArguments{"cannot read " + path};
}

// Unpacks the package through a working folder of its own, where it is linked under a name the
// map code accepts, and returns the map file.
QByteArray UnpackPackage(const std::string& path) {
  const QFileInfo package(QString::fromStdString(path));
  QTemporaryDir work;
  const QString folder = work.path() + QLatin1Char('/');
  const QString name = QString::fromLatin1(kWorkingName);
  if (!work.isValid() || !QDir().mkpath(MapsFolder(folder)) ||
      !QFile::link(package.absoluteFilePath(), PackageFile(folder, name))) {
    CannotRead(path);
  }
  QByteArray mapFile;
  if (const PackageResult result = UnpackMap(folder, name, mapFile); result != PackageResult::Done) {
    throw BadArguments{"cannot read " + path + ": " +
                       PackageProblem(result, package.completeBaseName()).toStdString()};
  }
  return mapFile;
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
  SilentView view;
  SeededRandom random(seed);
  Game game{*state, board, view, random};
  ResetGame(game);
  const FileParts file = SplitPath(path);
  const FileResult read = file.name.endsWith(QStringLiteral(".qvm"), Qt::CaseInsensitive)
                              ? ReadSaveFile(game, UnpackPackage(path))
                              : ReadSaveFile(game, file.folder, file.name);
  if (read != FileResult::Done) CannotRead(path);
  return state;
}

}  // namespace quorvane::sim
