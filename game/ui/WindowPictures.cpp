/*
 * Builds the paths of window pictures and loads them.
 */
#include "WindowPictures.h"

#include "files/PictureFileReading.h"

namespace quorvane {

QString WindowPictureFile(const QString& window, const QString& element) {
  return QStringLiteral("pictures/%1/%2.png").arg(window, element);
}

QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element) {
  // The folder is joined without a separator, so it must end in one.
  return QPixmap::fromImage(ReadPictureFile(programFolder + WindowPictureFile(window, element)));
}

}  // namespace quorvane
