/*
 * Picks the picture set for the screens, builds its names and sets how painters scale it.
 */
#include "PictureRatio.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>

namespace quorvane {

int PictureRatioFor(double devicePixelRatio) {
  return devicePixelRatio > 1.0 ? kSharpPictureRatio : 1;
}

int ScreenPictureRatio() {
  return PictureRatioFor(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QString PictureFileAtRatio(const QString& file, int ratio) {
  if (ratio <= 1) return file;
  const QString suffix = QStringLiteral(".png");
  const QString stem = file.endsWith(suffix) ? file.chopped(suffix.size()) : file;
  return PictureNameAtRatio(stem, ratio) + suffix;
}

QString PictureNameAtRatio(const QString& name, int ratio) {
  return ratio <= 1 ? name : QStringLiteral("%1@%2x").arg(name).arg(ratio);
}

void SmoothWhereScaled(QPainter& painter, double pictureRatio) {
  const QPaintDevice* device = painter.device();
  // Also turns the hint off where the ratios match, so a painter's earlier setting does not
  // linger.
  painter.setRenderHint(QPainter::SmoothPixmapTransform,
                        device && device->devicePixelRatio() != pictureRatio);
}

}  // namespace quorvane
