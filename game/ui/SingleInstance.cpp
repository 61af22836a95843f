#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvane {

std::unique_ptr<QLockFile> LockSingleInstance(const QString& programName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(programName + QStringLiteral(".lock")));
  // QLockFile takes over a lock whose process is gone; a live one is never stale.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

}  // namespace quorvane
