#include "ProgramFolder.h"

#include <QCoreApplication>

namespace quorvane {

QString ProgramFolderOf(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString ProgramFolder() {
  return ProgramFolderOf(QCoreApplication::applicationDirPath());
}

}  // namespace quorvane
