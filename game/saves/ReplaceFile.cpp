#include "ReplaceFile.h"

#include <QFileInfo>

#include "ProgramFile.h"

namespace quorvane {

FileResult ReplaceProgramFile(const QString& programFolder, const QString& fileName,
                              const std::function<bool(QSaveFile& file)>& write) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return FileResult::UnsafeName;
  // QSaveFile writes to the target of a link; without the link it makes a file of its own.
  if (QFileInfo(*path).isSymLink() && !QFile::remove(*path)) return FileResult::NotOpened;
  QSaveFile file(*path);
  if (!file.open(QIODevice::WriteOnly)) return FileResult::NotOpened;
  // An uncommitted QSaveFile discards its temporary file and leaves the earlier file alone.
  if (!write(file)) return FileResult::WriteFailed;
  return file.commit() ? FileResult::Done : FileResult::WriteFailed;
}

}  // namespace quorvane
