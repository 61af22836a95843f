/*
 * Finds the INI file by the same marker test as ProgramFoldersOf, so both agree on what is
 * portable.
 */
#include "SettingsLocation.h"

#include <QFileInfo>

#include "ProgramFolder.h"

namespace quorvane {

QString PortableSettingsFile(const QString& executableFolder) {
  const QString folder = ProgramFolderOf(executableFolder);
  if (!QFileInfo(folder + QLatin1String(kPortableMarker)).isFile()) return {};
  return folder + QStringLiteral("Quorvane.ini");
}

}  // namespace quorvane
