/*
 * Saves and loads a map as a compressed package with a description beside it. Both directions pass
 * through one uncompressed map file in the maps folder: SaveMap writes it and packs it, LoadMap
 * unpacks it and reads it into the game state. The file has a fixed path, so two commands on the
 * same program folder must not overlap, and each removes it once that step is over. Failures come
 * back as a MapCommandResult with text for the user.
 */
#include "MapSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "MapDescription.h"
#include "MapNames.h"
#include "SaveFile.h"

namespace quorvane {

namespace {

QString MapFilePath(const QString& programFolder) {
  return MapsFolder(programFolder) + QString::fromLatin1(kPackageMember);
}

MapCommandResult Refused(QString problem) {
  return {false, std::move(problem)};
}

QString NotWritten() {
  return PackageProblem(PackageResult::NotWritten, {});
}

// Opens and fills a replacement of a file; nothing changes on disk until it is committed.
bool Prepare(QSaveFile& file, const QByteArray& bytes) {
  // A short write counts as failure, so an incomplete file never reaches commit.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::optional<QByteArray> ReadWrittenMapFile(const QString& programFolder) {
  QFile file(MapFilePath(programFolder));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // One byte beyond the limit is requested, which tells a file of exactly kMapFileLimit bytes from
  // a larger one.
  const QByteArray bytes = file.read(kMapFileLimit + 1);
  if (bytes.size() > kMapFileLimit) return std::nullopt;
  return bytes;
}

MapCommandResult PackAndReplace(const QString& programFolder, const QString& name, const QString& description,
                                const PackageProgress& progress) {
  const std::optional<QByteArray> mapFile = ReadWrittenMapFile(programFolder);
  if (!mapFile) return Refused(NotWritten());
  const std::optional<QByteArray> package = PackMap(*mapFile, name + QStringLiteral(".qvm"), progress);
  if (!package) return Refused(QStringLiteral("Не удалось упаковать карту."));
  QSaveFile packageFile(PackageFile(programFolder, name));
  QSaveFile descriptionFile(DescriptionFile(programFolder, name));
  // Both replacements are filled before either is committed, so a full disk met while writing
  // leaves the old package and the old description in place.
  if (!Prepare(packageFile, *package) || !Prepare(descriptionFile, DescriptionFileBytes(description)))
    return Refused(NotWritten());
  // The package first: should the description then fail, the map is new and its old text stays.
  if (!packageFile.commit()) return Refused(NotWritten());
  descriptionFile.commit();
  return {true, {}};
}

}  // namespace

void RemoveMapFile(const QString& programFolder) {
  QFile::remove(MapFilePath(programFolder));
}

MapCommandResult SaveMap(const GameState& map, MapFileView& view, const QString& programFolder,
                         const QString& name, const QString& description, const PackageProgress& progress) {
  // The name becomes part of the package and description paths, so it is checked before anything
  // touches the disk.
  if (const MapNameCheck check = CheckMapName(name); check != MapNameCheck::Usable)
    return Refused(MapNameProblem(check));
  if (!QDir().mkpath(MapsFolder(programFolder))) return Refused(NotWritten());
  // A link planted in place of the map file would take the write elsewhere.
  if (QFileInfo(MapFilePath(programFolder)).isSymLink()) RemoveMapFile(programFolder);
  // Starts as a refusal, so a failed WriteMapFile needs no branch of its own and still reaches the
  // removal below.
  MapCommandResult result = Refused(NotWritten());
  if (WriteMapFile(map, view, programFolder) == FileResult::Done)
    result = PackAndReplace(programFolder, name, description, progress);
  // Runs whether packing succeeded or not; an early return above it, after the write has begun,
  // would leave the uncompressed file behind.
  RemoveMapFile(programFolder);
  return result;
}

MapCommandResult LoadMap(GameState& map, MapFileView& view, const QString& packageFolder,
                         const QString& programFolder, const QString& name, const PackageProgress& progress) {
  if (const PackageResult unpacked = UnpackMap(packageFolder, programFolder, name, progress);
      unpacked != PackageResult::Done)
    return Refused(PackageProblem(unpacked, name));
  const FileResult read = ReadMapFile(map, view, programFolder);
  // The state has been filled by now, so the unpacked file goes before the result is looked at.
  RemoveMapFile(programFolder);
  if (read == FileResult::NotOpened) return Refused(NotWritten());
  return {true, {}};
}

}  // namespace quorvane
