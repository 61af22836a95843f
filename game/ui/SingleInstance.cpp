#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace quorvane {

InstancePaths InstancePathsOf(const QString& programName, const QString& programFolder) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  // A short digest keeps the socket's path within the system's limit wherever the copy lies.
  const QByteArray digest =
      QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(12);
  const QString base = QDir(folder).filePath(programName + QLatin1Char('-') + QString::fromLatin1(digest));
  return {base + QStringLiteral(".lock"), base + QStringLiteral(".socket")};
}

QString RunningExecutableFolder() {
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

SingleInstance LockSingleInstance(const QString& programName, const QString& programFolder) {
  const InstancePaths paths = InstancePathsOf(programName, programFolder);
  const QString& path = paths.lock;
  QDir().mkpath(QFileInfo(path).absolutePath());
  SingleInstance instance;
  instance.socket = paths.socket;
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
