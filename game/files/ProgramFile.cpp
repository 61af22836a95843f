/*
 * Joins a relative name to the program folder after cleaning it: "a/../b" passes as "b", while
 * "maps/../../x" becomes "../x" and is refused.
 */
#include "ProgramFile.h"

#include <QDir>

namespace quorvane {

std::optional<QString> ProgramFile(const QString& programFolder, const QString& fileName) {
  if (fileName.isEmpty() || QDir::isAbsolutePath(fileName)) return std::nullopt;
  const QString clean = QDir::cleanPath(fileName);
  if (clean == "." || clean == ".." || clean.startsWith("../")) return std::nullopt;
  if (programFolder.isEmpty() || programFolder.endsWith('/')) return programFolder + clean;
  return programFolder + '/' + clean;
}

}  // namespace quorvane
