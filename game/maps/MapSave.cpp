#include "MapSave.h"

#include <QDir>

#include "MapDescription.h"
#include "MapNames.h"
#include "files/FileReplacement.h"
#include "saves/SaveFile.h"

namespace quorvane {

namespace {

MapCommandResult Refused(QString problem) {
  return {false, std::move(problem)};
}

QString NotWritten() {
  return PackageProblem(PackageResult::NotWritten, {});
}

// Opens and fills a replacement of a file; nothing changes on disk until it is committed.
bool Prepare(FileReplacement& file, const QByteArray& bytes) {
  return file.Open() && file.Device().write(bytes) == bytes.size();
}

}  // namespace

MapCommandResult ReplaceMapFiles(const QByteArray& mapFile, const QString& programFolder, const QString& name,
                                 const QString& description, const PackageProgress& progress) {
  const std::optional<QByteArray> package = PackMap(mapFile, name + QStringLiteral(".qvm"), progress);
  if (!package) return Refused(QStringLiteral("Не удалось упаковать карту."));
  FileReplacement packageFile(PackageFile(programFolder, name));
  FileReplacement descriptionFile(DescriptionFile(programFolder, name));
  if (!Prepare(packageFile, *package) || !Prepare(descriptionFile, DescriptionFileBytes(description)))
    return Refused(NotWritten());
  // The package first: should the description then fail, the map is new and its old text stays.
  if (!packageFile.Commit()) return Refused(NotWritten());
  descriptionFile.Commit();
  return {true, {}};
}

MapCommandResult SaveMap(const GameState& map, MapFileView& view, const QString& programFolder,
                         const QString& name, const QString& description, const PackageProgress& progress) {
  if (const MapNameCheck check = CheckMapName(name); check != MapNameCheck::Usable)
    return Refused(MapNameProblem(check));
  if (!QDir().mkpath(MapsFolder(programFolder))) return Refused(NotWritten());
  return ReplaceMapFiles(WriteMapFile(map, view), programFolder, name, description, progress);
}

MapCommandResult LoadMap(GameState& map, MapFileView& view, const QString& packageFolder, const QString& name,
                         const PackageProgress& progress) {
  QByteArray mapFile;
  if (const PackageResult unpacked = UnpackMap(packageFolder, name, mapFile, progress);
      unpacked != PackageResult::Done)
    return Refused(PackageProblem(unpacked, name));
  ReadMapFile(map, view, mapFile);
  return {true, {}};
}

}  // namespace quorvane
