/*
 * Opens a path without blocking, checks type and size on the descriptor itself, and hands that
 * same descriptor to the QFile, so the file checked is the file read.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane {

RegularFileOpen OpenRegularFile(QFile& file, const QString& path, qint64 sizeLimit) {
  const QByteArray native = QFile::encodeName(path);
  // Without O_NONBLOCK, opening a FIFO waits for a writer for good.
  const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT ? RegularFileOpen::Missing : RegularFileOpen::Refused;
  struct stat info {};
  const bool regular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= sizeLimit;
  // A file that failed the check gets -1 here, so it shares the closing branch with a failed
  // fcntl. O_NONBLOCK served only the open and is cleared before reading.
  const int flags = regular ? ::fcntl(descriptor, F_GETFL) : -1;
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return RegularFileOpen::Refused;
  }
  return RegularFileOpen::Opened;
}

}  // namespace quorvane
