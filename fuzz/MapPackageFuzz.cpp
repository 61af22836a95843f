// Arbitrary bytes as a map package: unpack them as the map window does and read what comes out
// as the game reads a map. Nothing may be written outside maps/ and nothing may crash or hang.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "rules/SilentViews.h"
#include "saves/MapPackage.h"
#include "saves/SaveFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvane;
  static QTemporaryDir folder;
  const QString programFolder = folder.path() + '/';
  QDir(programFolder).mkpath("maps");
  {
    QFile package(programFolder + "maps/fuzz.qvm");
    if (!package.open(QIODevice::WriteOnly)) return 0;
    package.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  QByteArray mapFile;
  if (UnpackMap(programFolder, "fuzz", mapFile) == PackageResult::Done) {
    static const auto state = std::make_unique<GameState>();
    *state = GameState{};
    SilentBoard board;
    SilentView view;
    SeededRandom random(1);
    Game game{*state, board, view, random};
    ReadSaveFile(game, mapFile);
  }
  // Unpacking writes nothing: only the package is there.
  const QStringList left =
      QDir(programFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  const QStringList maps =
      QDir(programFolder + "maps").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  if (left != QStringList{"maps"} || maps != QStringList{"fuzz.qvm"}) std::abort();
  return 0;
}
