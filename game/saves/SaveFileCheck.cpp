/*
 * Streams a save, from disk or from memory, line by line through a SaveFileShape and turns its
 * verdict into a SaveFileState.
 */
#include "SaveFileCheck.h"

#include <QBuffer>
#include <QFile>

#include "LineInput.h"
#include "SaveFile.h"
#include "SaveFileShape.h"
#include "files/ProgramFile.h"
#include "files/RegularFile.h"

namespace quorvane {

namespace {

SaveFileState CheckLines(QIODevice& file) {
  SaveFileShape shape;
  LineInput input(file);
  while (input.Next()) shape.Take(input.Line(), input.FullLength());
  // Next returns false for a read error as well as for the end of the file, so an error after the
  // End Save line would otherwise pass as complete.
  if (input.Failed() || !shape.Whole()) return SaveFileState::Damaged;
  return SaveFileState::Complete;
}

}  // namespace

SaveFileState CheckSaveFile(const QString& programFolder, const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return SaveFileState::Damaged;
  QFile file;
  switch (OpenRegularFile(file, *path, kSaveFileLimit)) {
    case RegularFileOpen::Missing:
      return SaveFileState::Missing;
    case RegularFileOpen::Refused:
      return SaveFileState::Damaged;
    case RegularFileOpen::Opened:
      break;
  }
  return CheckLines(file);
}

SaveFileState CheckSaveFile(const QByteArray& file) {
  QBuffer buffer;
  buffer.setData(file);
  buffer.open(QIODevice::ReadOnly);
  return CheckLines(buffer);
}

}  // namespace quorvane
