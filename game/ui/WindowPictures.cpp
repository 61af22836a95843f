#include "WindowPictures.h"

#include "PictureRatio.h"
#include "files/PictureStore.h"
#include "files/TextLanguage.h"

namespace quorvane {

namespace {

// The picture of that name at `ratio`, or at 1 where the sharp set has none; a null image when
// neither is there.
QImage ReadAtRatio(PictureStore& store, const QString& name, int ratio) {
  if (ratio > 1) {
    QImage sharp = store.Read(PictureNameAtRatio(name, ratio));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(ratio);
      return sharp;
    }
  }
  return store.Read(name);
}

}  // namespace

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
  // A picture without a caption has no file of the language: a missed open or two, no listing.
  if (const QString language = TextLanguage(); language != QLatin1String(kOriginalLanguage)) {
    QImage translated = ReadAtRatio(store, language + u'/' + name, ratio);
    if (!translated.isNull()) return QPixmap::fromImage(std::move(translated));
  }
  return QPixmap::fromImage(ReadAtRatio(store, name, ratio));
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
