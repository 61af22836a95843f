#include "WindowPictures.h"

#include <QImageReader>

namespace quorvane {

QString WindowPictureFile(const QString& window, const QString& element) {
  return QStringLiteral("pictures/%1/%2.png").arg(window, element);
}

QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element) {
  QImageReader reader(programFolder + WindowPictureFile(window, element), "png");
  // Told the format, the reader neither loads nor asks every image plug-in of the system.
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace quorvane
