#include "WindowPictures.h"

#include "files/PictureFileReading.h"

namespace quorvane {

QString WindowPictureFile(const QString& window, const QString& element) {
  return QStringLiteral("pictures/%1/%2.png").arg(window, element);
}

QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element) {
  return QPixmap::fromImage(ReadPictureFile(programFolder + WindowPictureFile(window, element)));
}

QIcon ProgramIcon(const QString& programFolder, const QString& program) {
  QIcon icon;
  for (const QString& element : {program + QStringLiteral("-48"), program}) {
    const QPixmap picture = LoadWindowPicture(programFolder, QStringLiteral("icons"), element);
    if (!picture.isNull()) icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace quorvane
