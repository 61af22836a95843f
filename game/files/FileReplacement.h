#pragma once

#include <QFile>
#include <QString>

#include "WriteProblem.h"

namespace quorvane {

// A new content for a file, written into a private temporary beside it and renamed over it once
// complete: the file is replaced as a regular file of its folder, and a symbolic link in its place
// is replaced itself, its target untouched. Until Commit nothing changes at the file's name; a
// replacement dropped uncommitted removes its temporary.
class FileReplacement {
 public:
  explicit FileReplacement(QString path);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // Creates the temporary, after removing the leftovers of earlier replacements of the same file
  // (a program killed before its rename). False when the folder takes no new file.
  bool Open();
  QIODevice& Device() { return temporary_; }
  // Writes the temporary to disk and closes it, the file's name untouched; false when it could not
  // be written whole.
  bool Finish();
  // Finishes the temporary and renames it over the file; false leaves the file as it was.
  bool Commit();
  // The temporary's name in the file's folder, once opened.
  QString TemporaryName() const;
  // Leaves the temporary on disk should the replacement be dropped uncommitted: another record
  // names it and completes the rename.
  void Keep() { kept_ = true; }
  // Why Open or Commit failed, or a write into Device() just did.
  WriteProblem Problem() const;

 private:
  bool Fail(int error);

  QString path_;
  QString temporaryPath_;
  QFile temporary_;
  int error_ = 0;
  bool failed_ = false;
  bool kept_ = false;
};

// The name of the file a temporary of FileReplacement (named temporaryName in the same folder) was
// to replace; empty for any other name.
QString ReplacedFileOf(const QString& temporaryName);

// Replaces the file at path with bytes; false leaves it as it was.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace quorvane
