/*
 * Paints the progress picture in layers from back to front: starfield, planet, glow and ships,
 * title, then the dark strip and the frame. The order matters, because the planet reaches below
 * the strip's top and the strip has to cover it. The helpers share one image and open their own
 * painters on it in turn.
 */
#include "ProgressArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "FrameArt.h"
#include "IllustrationArt.h"
#include "SpaceScene.h"

namespace quorvane::art {

namespace {

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// The dark strip under the label and the frame around the whole picture.
void StripAndFrame(QImage& image, const Palette& palette) {
  QPainter painter(&image);
  const QRect strip(0, kProgressStripTop, LogicalRect(image).width(),
                    LogicalRect(image).height() - kProgressStripTop);
  // With the strip starting at 226, the fade covers rows 212 to 225 and runs from clear to opaque,
  // so the picture does not stop at a hard line.
  QLinearGradient fade(0, strip.top() - 14, 0, strip.top());
  fade.setColorAt(0, WithAlpha(palette.well, 0));
  fade.setColorAt(1, WithAlpha(palette.well, 255));
  painter.fillRect(QRect(0, strip.top() - 14, LogicalRect(image).width(), 14), fade);
  painter.fillRect(strip, palette.well);
  GlowLine(painter, QPointF(20, strip.top() + 0.5),
           QPointF(LogicalRect(image).width() - 20, strip.top() + 0.5), WithAlpha(palette.accent, 150), 0.6);
  painter.setPen(palette.outline);
  // drawRect with a one-unit pen reaches one past the rectangle's width and height, hence the
  // extra -1 on the far sides here and below.
  painter.drawRect(LogicalRect(image).adjusted(0, 0, -1, -1));
  painter.setPen(WithAlpha(palette.metalLight, 170));
  painter.drawRect(LogicalRect(image).adjusted(1, 1, -2, -2));
  painter.setPen(WithAlpha(palette.metalDark, 255));
  painter.drawRect(LogicalRect(image).adjusted(2, 2, -3, -3));
}

void Title(QImage& image, const QString& text, const Palette& palette, int top) {
  const QImage title = DrawTitle(QSize(330, 50), text, palette);
  QPainter painter(&image);
  painter.drawImage((LogicalRect(image).width() - LogicalRect(title).width()) / 2, top, title);
}

}  // namespace

QImage DrawGameProgress(QSize size, const Palette& palette) {
  QImage image = OpaqueCanvas(size, Qt::black);
  FillSpace(image, LogicalRect(image), palette, 777u, 220, 1.4);
  // The planet's limb fills the lower part, lit from above.
  DrawBigPlanet(image, {QPointF(size.width() * 0.5, 560), 380, QColor(30, 60, 140), QColor(110, 90, 170),
                        QColor(130, 150, 255), 61u});
  {
    // The block closes this painter before Title opens the next, since a QImage takes one active
    // painter at a time.
    QPainter painter(&image);
    DrawGlow(painter, QPointF(size.width() * 0.5, 178), 120, QColor(170, 180, 255, 50));
    for (int i = 0; i < 3; ++i)
      DrawShip(painter, QPointF(250 + 16 * i, 120 + 9 * i), 11 - i, -0.45, QColor(170, 180, 210),
               palette.accentSoft.lighter(130));
  }
  Title(image, QStringLiteral("Quorvane"), palette, 28);
  StripAndFrame(image, palette);
  return image;
}

}  // namespace quorvane::art
