#include "MapFilesReplacement.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "MapNames.h"
#include "files/FileReplacement.h"
#include "files/RegularFile.h"

namespace quorvane {

namespace {

constexpr qint64 kRecordLimit = 4096;

const QString& RecordSuffix() {
  static const QString suffix = QStringLiteral(".commit");
  return suffix;
}

QString RecordName(const QString& name) {
  return QLatin1Char('.') + name + RecordSuffix();
}

// The files of a map, in the order the record names their temporaries.
QStringList TargetsOf(const QString& name) {
  return {name + QStringLiteral(".qvm"), name + QStringLiteral(".qvo")};
}

// A temporary of target as FileReplacement names it: hidden, beside it, never a path.
bool IsTemporaryName(const QString& temporary, const QString& target) {
  return ReplacedFileOf(temporary) == target;
}

bool Prepare(FileReplacement& file, const QByteArray& bytes) {
  return file.Open() && file.Device().write(bytes) == bytes.size() && file.Finish();
}

bool IsRegular(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Renames what the record of name names into place; true when nothing of it is left to do.
bool Complete(const QDir& folder, const QString& name, const QStringList& temporaries) {
  const QStringList targets = TargetsOf(name);
  bool done = true;
  for (int i = 0; i < targets.size() && i < temporaries.size(); ++i) {
    if (!IsTemporaryName(temporaries[i], targets[i])) continue;
    const QString temporary = folder.filePath(temporaries[i]);
    // Gone: renamed already, before the kill.
    if (!IsRegular(temporary)) continue;
    if (::rename(QFile::encodeName(temporary).constData(),
                 QFile::encodeName(folder.filePath(targets[i])).constData()) != 0)
      done = false;
  }
  // A description in another language told of the map this save replaced.
  for (const QString& entry : folder.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
    if (IsTranslatedDescriptionOf(entry, name) && !QFile::remove(folder.filePath(entry))) done = false;
  }
  return done;
}

}  // namespace

bool ReplacePackageAndDescription(const QString& mapsFolder, const QString& name, const QByteArray& package,
                                  const QByteArray& description) {
  const QDir folder(mapsFolder);
  const QStringList targets = TargetsOf(name);
  FileReplacement packageFile(folder.filePath(targets[0]));
  FileReplacement descriptionFile(folder.filePath(targets[1]));
  if (!Prepare(packageFile, package) || !Prepare(descriptionFile, description)) return false;
  const QStringList temporaries = {packageFile.TemporaryName(), descriptionFile.TemporaryName()};
  // The commit point: once the record stands, the new pair is the map, whatever happens next.
  if (!ReplaceFile(folder.filePath(RecordName(name)), (temporaries.join('\n') + '\n').toUtf8())) return false;
  packageFile.Keep();
  descriptionFile.Keep();
  if (Complete(folder, name, temporaries)) QFile::remove(folder.filePath(RecordName(name)));
  return true;
}

void FinishMapSaves(const QString& mapsFolder) {
  const QDir folder(mapsFolder);
  // Temporaries that no record names are left alone: another program may be writing them now. The
  // next save of their map removes them.
  const QStringList entries =
      folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (!entry.startsWith(QLatin1Char('.')) || !entry.endsWith(RecordSuffix())) continue;
    const QString name = entry.mid(1, entry.size() - 1 - RecordSuffix().size());
    if (!IsLoadableMapName(name)) continue;
    QFile record;
    if (OpenRegularFile(record, folder.filePath(entry), kRecordLimit) != RegularFileOpen::Opened) continue;
    const QStringList temporaries =
        QString::fromUtf8(record.read(kRecordLimit)).split('\n', Qt::SkipEmptyParts);
    record.close();
    if (Complete(folder, name, temporaries)) QFile::remove(folder.filePath(entry));
  }
}

}  // namespace quorvane
