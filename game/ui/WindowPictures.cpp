#include "WindowPictures.h"

#include "PictureRatio.h"
#include "files/PictureStore.h"

namespace quorvane {

QString WindowPictureFile(const QString& window, const QString& element) {
  return QStringLiteral("pictures/%1/%2.png").arg(window, element);
}

QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element) {
  return LoadWindowPicture(programFolder, window, element, ScreenPictureRatio());
}

QPixmap LoadWindowPicture(const QString& programFolder, const QString& window, const QString& element,
                          int ratio) {
  PictureStore& store = PictureStore::Of(programFolder);
  const QString name = window + u'/' + element;
  if (ratio > 1) {
    QImage sharp = store.Read(PictureNameAtRatio(name, ratio));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(ratio);
      return QPixmap::fromImage(std::move(sharp));
    }
  }
  return QPixmap::fromImage(store.Read(name));
}

QIcon ProgramIcon(const QString& programFolder, const QString& program) {
  QIcon icon;
  for (const QString& element : {program + QStringLiteral("-48"), program}) {
    // The icons come at sizes of their own, not in the 2x set.
    const QPixmap picture = LoadWindowPicture(programFolder, QStringLiteral("icons"), element, 1);
    if (!picture.isNull()) icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace quorvane
