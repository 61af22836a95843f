#include "WriteProblem.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace quorvane {

namespace {

// A folder to be made is judged by the nearest one that exists.
QString ExistingFolder(const QString& folder) {
  QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  while (!QFileInfo(path).isDir() && path != QLatin1String("/")) path = QFileInfo(path).path();
  return path;
}

WriteProblem Looked(const QString& folder) {
  const QByteArray path = QFile::encodeName(ExistingFolder(folder));
  if (::access(path.constData(), W_OK | X_OK) != 0)
    return errno == EROFS || errno == EACCES || errno == EPERM ? WriteProblem::NoPermission
                                                               : WriteProblem::Other;
  struct statvfs space {};
  // Less than a block left: the map or save did not fit.
  if (::statvfs(path.constData(), &space) == 0 && space.f_bavail == 0) return WriteProblem::NoSpace;
  return WriteProblem::Other;
}

}  // namespace

WriteProblem WriteProblemOf(int error, const QString& folder) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return WriteProblem::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return WriteProblem::NoPermission;
    default:
      return Looked(folder);
  }
}

}  // namespace quorvane
