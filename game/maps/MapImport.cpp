/*
 * Brings a map package from any path into the maps folder in two steps. ReadPackageFromOutside
 * gathers name, map bytes and description in memory and writes nothing; a refusal is carried in
 * the problem text. AddPackageFromOutside takes that result, refuses it if it holds a problem, and
 * otherwise hands both parts to ReplaceMapFiles.
 */
#include "MapImport.h"

#include <QDir>
#include <QFileInfo>

#include "MapDescription.h"
#include "MapNames.h"
#include "MapPackage.h"
#include "saves/SaveFileCheck.h"

namespace quorvane {

PackageFromOutside ReadPackageFromOutside(const QString& packagePath) {
  PackageFromOutside package;
  const QFileInfo file(packagePath);
  // The name ends at the first full stop: "a.b.qvm" gives "a", and ".qvm" gives an empty name,
  // which is refused below.
  const QString fileName = file.fileName();
  package.name = fileName.left(fileName.indexOf(QLatin1Char('.'))).trimmed();
  if (const MapNameCheck check = CheckMapName(package.name); check != MapNameCheck::Usable) {
    package.problem = MapNameProblem(check);
    return package;
  }
  QByteArray mapFile;
  PackageResult unpacked = UnpackMapFile(packagePath, mapFile);
  // A member that holds no whole map would add a map that is not the one sent.
  if (unpacked == PackageResult::Done && CheckSaveFile(mapFile) != SaveFileState::Complete)
    unpacked = PackageResult::Damaged;
  if (unpacked != PackageResult::Done) {
    package.problem = PackageProblem(unpacked, package.name);
    return package;
  }
  package.mapFile = std::move(mapFile);
  // Looked up by the shortened name, not the package's own: "a.b.qvm" is paired with "a.qvo" in
  // the same folder.
  const QString beside = file.absolutePath() + QLatin1Char('/') + package.name + QStringLiteral(".qvo");
  package.description = ShownDescription(ReadDescriptionLines(beside));
  return package;
}

MapCommandResult AddPackageFromOutside(const PackageFromOutside& package, const QString& programFolder,
                                       const QString& name) {
  if (!package.problem.isEmpty()) return {false, package.problem};
  // The player's maps folder may not exist yet; mkpath also succeeds when it does.
  if (!QDir().mkpath(MapsFolder(programFolder)))
    return {false, PackageProblem(PackageResult::NotWritten, name)};
  return ReplaceMapFiles(package.mapFile, programFolder, name, package.description);
}

}  // namespace quorvane
