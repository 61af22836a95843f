#include "FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace quorvane {

namespace {

// The temporaries of "<name>" are ".<name>.XXXXXX.part": hidden, so that no list of the folder
// shows one, and told apart from any file of the user's by their exact form.
constexpr int kMarkLength = 6;
constexpr int kAttempts = 16;

QString TemporaryPrefix(const QString& fileName) {
  return QLatin1Char('.') + fileName + QLatin1Char('.');
}

const QString& TemporarySuffix() {
  static const QString suffix = QStringLiteral(".part");
  return suffix;
}

bool IsTemporaryOf(const QString& entry, const QString& fileName) {
  return !fileName.isEmpty() && ReplacedFileOf(entry) == fileName;
}

void RemoveLeftovers(const QDir& folder, const QString& fileName) {
  const QStringList entries =
      folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (IsTemporaryOf(entry, fileName)) QFile::remove(folder.filePath(entry));
  }
}

QString Mark() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString mark;
  for (int i = 0; i < kMarkLength; ++i)
    mark += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int{sizeof kLetters} - 1)]);
  return mark;
}

}  // namespace

QString ReplacedFileOf(const QString& temporaryName) {
  const qsizetype nameLength = temporaryName.size() - 2 - kMarkLength - TemporarySuffix().size();
  if (nameLength < 1 || !temporaryName.startsWith(QLatin1Char('.')) ||
      !temporaryName.endsWith(TemporarySuffix()) || temporaryName.at(1 + nameLength) != QLatin1Char('.') ||
      temporaryName.contains(QLatin1Char('/')))
    return {};
  for (const QChar c : temporaryName.mid(2 + nameLength, kMarkLength)) {
    if (!(c.isDigit() || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return {};
  }
  return temporaryName.mid(1, nameLength);
}

FileReplacement::FileReplacement(QString path) : path_(std::move(path)) {}

FileReplacement::~FileReplacement() {
  if (temporaryPath_.isEmpty()) return;
  temporary_.close();
  if (!kept_) QFile::remove(temporaryPath_);
}

QString FileReplacement::TemporaryName() const {
  return QFileInfo(temporaryPath_).fileName();
}

bool FileReplacement::Open() {
  const QFileInfo target(path_);
  // rename would refuse a folder only at Commit, after the caller may have replaced other files.
  if (target.isDir() && !target.isSymLink()) return Fail(EISDIR);
  const QDir folder = target.dir();
  RemoveLeftovers(folder, target.fileName());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QString candidate =
        folder.filePath(TemporaryPrefix(target.fileName()) + Mark() + TemporarySuffix());
    // O_EXCL with O_NOFOLLOW: the temporary is a new file of ours, never a link planted at its name.
    const int descriptor = ::open(QFile::encodeName(candidate).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      if (errno == EEXIST) continue;
      return Fail(errno);
    }
    temporaryPath_ = candidate;
    // The replaced file's permissions stay; a link's are never taken over.
    struct stat earlier {};
    if (::lstat(QFile::encodeName(path_).constData(), &earlier) == 0 && S_ISREG(earlier.st_mode))
      ::fchmod(descriptor, earlier.st_mode & 07777);
    if (!temporary_.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
      ::close(descriptor);
      return Fail(0);
    }
    return true;
  }
  return Fail(EEXIST);
}

bool FileReplacement::Finish() {
  if (!temporary_.isOpen()) return Fail(0);
  if (!temporary_.flush()) return Fail(errno);
  // On disk before the rename: a crash right after it must not leave an empty file in its place.
  const bool synced = ::fsync(temporary_.handle()) == 0;
  const int syncError = errno;
  temporary_.close();
  if (!synced) return Fail(syncError);
  if (temporary_.error() != QFileDevice::NoError) return Fail(0);
  return true;
}

bool FileReplacement::Commit() {
  if (temporaryPath_.isEmpty()) return Fail(0);
  // A temporary that failed to finish is never renamed into place.
  if ((temporary_.isOpen() && !Finish()) || failed_) return false;
  // rename replaces whatever entry holds the name, a symbolic link included, and follows nothing.
  if (::rename(QFile::encodeName(temporaryPath_).constData(), QFile::encodeName(path_).constData()) != 0)
    return Fail(errno);
  temporaryPath_.clear();
  return true;
}

bool FileReplacement::Fail(int error) {
  failed_ = true;
  error_ = error;
  return false;
}

WriteProblem FileReplacement::Problem() const {
  // A write into the device that failed leaves its errno behind it.
  const int error = failed_ ? error_ : errno;
  return WriteProblemOf(error, QFileInfo(path_).path());
}

bool ReplaceFile(const QString& path, const QByteArray& bytes) {
  FileReplacement file(path);
  return file.Open() && file.Device().write(bytes) == bytes.size() && file.Commit();
}

}  // namespace quorvane
