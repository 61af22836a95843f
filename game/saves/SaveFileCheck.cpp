/*
 * Decides whether a save can be loaded by scanning its lines for four headers, without reading any
 * value. A file on disk must first pass the name check and open as a regular file, while one in
 * memory is wrapped in a buffer. Both then take the same scan.
 */
#include "SaveFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <array>
#include <string_view>

#include "LineInput.h"
#include "ProgramFile.h"
#include "RegularFile.h"
#include "SaveFile.h"
#include "SaveValues.h"

namespace quorvane {

namespace {

SaveFileState CheckLines(QIODevice& file) {
  // The headers every written game holds, in the order the writer puts them.
  constexpr std::array<std::string_view, 4> kHeaders = {"\"begin save\"", "\"game set\"", "\"planet\"",
                                                        "\"end save\""};
  // Counts the headers met so far, so each one counts only in its turn: a planet header ahead of
  // the game set header is passed over. The loop runs on after the fourth, so a later read failure
  // still gives Damaged.
  std::size_t found = 0;
  LineInput input(file);
  while (input.Next()) {
    if (found < kHeaders.size() && input.FullLength() == input.Line().size() &&
        EqualsLowerCase(input.Line(), kHeaders[found])) {
      ++found;
    }
  }
  if (input.Failed() || found < kHeaders.size()) return SaveFileState::Damaged;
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
