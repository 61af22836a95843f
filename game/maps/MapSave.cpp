/*
 * Saves and loads editor maps as packages in a maps folder. SaveMap validates the name, creates
 * the folder and serialises the state, then passes the bytes to ReplaceMapFiles, which packs them
 * and swaps package and description in together. LoadMap runs the other way, from package to bytes
 * to state. A refused step ends the command early with its message in the result.
 */
#include "MapSave.h"

#include <QCoreApplication>
#include <QDir>

#include "MapDescription.h"
#include "MapFilesReplacement.h"
#include "MapNames.h"
#include "saves/SaveFile.h"

namespace quorvane {

namespace {

MapCommandResult Refused(QString problem) {
  return {false, std::move(problem)};
}

QString NotWritten() {
  return PackageProblem(PackageResult::NotWritten, {});
}

}  // namespace

MapCommandResult ReplaceMapFiles(const QByteArray& mapFile, const QString& programFolder, const QString& name,
                                 const QString& description, const PackageProgress& progress) {
  // Packing comes before any work in the folder, so a failure here leaves the files there
  // untouched.
  const std::optional<QByteArray> package = PackMap(mapFile, name + QStringLiteral(".qvm"), progress);
  if (!package) return Refused(QCoreApplication::translate("MapSave", "Не удалось упаковать карту."));
  const QString mapsFolder = MapsFolder(programFolder);
  // A save killed earlier is completed first, before its temporaries could be taken for leftovers.
  FinishMapSaves(mapsFolder);
  // The package and its description never disagree, whenever the program is stopped.
  if (!ReplacePackageAndDescription(mapsFolder, name, *package, DescriptionFileBytes(description)))
    return Refused(NotWritten());
  return {true, {}};
}

MapCommandResult SaveMap(const GameState& map, MapFileView& view, const QString& programFolder,
                         const QString& name, const QString& description, const PackageProgress& progress) {
  // The name becomes part of both file names, so it is checked before a folder or file is made.
  if (const MapNameCheck check = CheckMapName(name); check != MapNameCheck::Usable)
    return Refused(MapNameProblem(check));
  if (!QDir().mkpath(MapsFolder(programFolder))) return Refused(NotWritten());
  return ReplaceMapFiles(WriteMapFile(map, view), programFolder, name, description, progress);
}

MapCommandResult LoadMap(GameState& map, MapFileView& view, const QString& packageFolder, const QString& name,
                         const PackageProgress& progress) {
  // A local buffer keeps map and view untouched until the unpacking has succeeded.
  QByteArray mapFile;
  if (const PackageResult unpacked = UnpackMap(packageFolder, name, mapFile, progress);
      unpacked != PackageResult::Done)
    return Refused(PackageProblem(unpacked, name));
  ReadMapFile(map, view, mapFile);
  return {true, {}};
}

}  // namespace quorvane
