#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace quorvane {

SingleInstance LockSingleInstance(const QString& programName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(programName + QStringLiteral(".lock"));
  SingleInstance instance;
  instance.lock = std::make_unique<QLockFile>(path);
  // QLockFile takes over a lock whose process is gone; a live one is never stale.
  instance.lock->setStaleLockTime(0);
  if (instance.lock->tryLock(0)) return instance;
  // Only a lock held by a live copy means one runs; any other failure is about the file. A folder
  // in the lock's place also reads as a held lock, but a live copy's lock is a file.
  instance.otherCopyRuns = instance.lock->error() == QLockFile::LockFailedError && QFileInfo(path).isFile();
  if (!instance.otherCopyRuns)
    instance.problem =
        QStringLiteral("cannot create the lock file %1; starting without the check for a running copy")
            .arg(QDir::toNativeSeparators(path));
  instance.lock.reset();
  return instance;
}

bool MayStart(const SingleInstance& instance, const char* programName) {
  if (instance.otherCopyRuns) return false;
  if (!instance.problem.isEmpty())
    std::fprintf(stderr, "%s: %s\n", programName, instance.problem.toLocal8Bit().constData());
  return true;
}

}  // namespace quorvane
