#include "WindowPictures.h"

namespace quorvane {

QString WindowPictureFile(const QString& window, const QString& element) {
  return QStringLiteral("pictures/%1/%2.png").arg(window, element);
}

QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element) {
  QPixmap picture;
  picture.load(programFolder + WindowPictureFile(window, element));
  return picture;
}

}  // namespace quorvane
