/*
 * Works out the folders a program uses from where its executable lies. ProgramFolder passes Qt's
 * executable path and the player's data folder to ProgramFoldersOf, which looks for the marker
 * file and builds either the portable or the installed form of ProgramFolders. The paths made here
 * end in "/", so file names can be appended directly.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvane {

// samples copies the member, not the parameter, which is already moved from; this relies on
// shipped being declared before samples.
ProgramFolders::ProgramFolders(QString shippedFolder, QString playerFolder, QString librariesFolder)
    : shipped(std::move(shippedFolder)),
      player(std::move(playerFolder)),
      libraries(std::move(librariesFolder)),
      samples(shipped) {}

ProgramFolders::ProgramFolders(const QString& portableFolder)
    : ProgramFolders(portableFolder, portableFolder, portableFolder) {
  samples = portableFolder + QLatin1String(kPortableSamplesFolder);
}

QString ProgramFolderOf(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString PlayerDataFolder() {
  return ProgramFolderOf(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/Tessoral/Quorvane"));
}

ProgramFolders ProgramFoldersOf(const QString& executableFolder, const QString& playerFolder) {
  const QString folder = ProgramFolderOf(executableFolder);
  if (QFileInfo(folder + QLatin1String(kPortableMarker)).isFile()) return ProgramFolders(folder);
  // The install rules put the data and the libraries at these places relative to the executable,
  // so an installed tree keeps working wherever it is moved.
  const auto beside = [&folder](const char* relative) {
    // cleanPath drops a trailing "/", so it is added again: "/a/bin/" with "../data" gives
    // "/a/data/".
    return ProgramFolderOf(QDir::cleanPath(folder + QLatin1String(relative)));
  };
  return {beside(QUORVANE_DATA_FROM_PROGRAM), ProgramFolderOf(playerFolder),
          beside(QUORVANE_LIBRARIES_FROM_PROGRAM)};
}

ProgramFolders ProgramFolder() {
  return ProgramFoldersOf(QCoreApplication::applicationDirPath(), PlayerDataFolder());
}

}  // namespace quorvane
