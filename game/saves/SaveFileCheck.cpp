#include "SaveFileCheck.h"

#include <QFile>
#include <array>
#include <string_view>

#include "LineInput.h"
#include "SaveValues.h"
#include "files/ProgramFile.h"

namespace quorvane {

SaveFileState CheckSaveFile(const QString& programFolder, const QString& fileName) {
  const auto path = ProgramFile(programFolder, fileName);
  if (!path) return SaveFileState::Damaged;
  QFile file(*path);
  if (!file.exists()) return SaveFileState::Missing;
  if (!file.open(QIODevice::ReadOnly)) return SaveFileState::Damaged;
  // The headers every written game holds, in the order the writer puts them.
  constexpr std::array<std::string_view, 4> kHeaders = {"\"begin save\"", "\"game set\"", "\"planet\"",
                                                        "\"end save\""};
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

}  // namespace quorvane
