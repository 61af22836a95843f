/*
 * Paints the menu's title lettering and its space scene, both by layering from back to front. The
 * title turns its text into one path and strokes and fills that path repeatedly, from glow to
 * metal face. The scene fills the sky first, then adds the sun, the planets that may cover its
 * glow, the ships and a frame. Painters there are open only between the calls that take the image
 * itself.
 */
#include "IllustrationArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "FrameArt.h"
#include "SpaceScene.h"

namespace quorvane::art {

namespace {

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

QImage DrawTitle(QSize size, const QString& text, const Palette& palette) {
  QImage image = ClearCanvas(size);
  if (text.isEmpty()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The letters keep clear of the edges by their glow, the sparkles and the line below them.
  const QRectF box(16, 6, size.width() - 32, size.height() - 16);
  const int pixelSize = FittingSize(text, box.size(), 40, true);
  const QPainterPath letters = CaptionPath(text, box, pixelSize, true);
  // A wide faint glow, then a dark outline, then the metal face and a bright upper edge.
  for (const auto& [width, alpha] : {std::pair{7.0, 28}, {4.5, 55}}) {
    painter.setPen(QPen(WithAlpha(palette.accent, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letters);
  }
  // The stroke is centred on the letters' edge; the face painted next covers its inner half and
  // leaves 1.25 pixels of outline.
  painter.setPen(QPen(palette.outline, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(letters);
  const QRectF ink = letters.boundingRect();
  // The gradient spans the ink, not the box, so the quick change between 0.45 and 0.55 crosses the
  // letters near mid-height at whatever size was chosen.
  QLinearGradient metal(ink.topLeft(), ink.bottomLeft());
  metal.setColorAt(0, palette.litText);
  metal.setColorAt(0.45, palette.text);
  metal.setColorAt(0.55, palette.metalLight);
  metal.setColorAt(1, palette.accent.lighter(130));
  painter.setPen(Qt::NoPen);
  painter.setBrush(metal);
  painter.drawPath(letters);
  // A thin lit line under the title and two sparkles.
  const double y = ink.bottom() + 3.0;
  // The line is left out when the ink comes within five pixels of the bottom edge.
  if (y < size.height() - 2)
    GlowLine(painter, QPointF(ink.left() + 10, y), QPointF(ink.right() - 10, y), palette.accent, 0.8);
  for (const QPointF spark :
       {QPointF(ink.right() - 6, ink.top() + 2), QPointF(ink.left() + 4, ink.bottom() - 4)}) {
    painter.setPen(QPen(WithAlpha(palette.litText, 200), 0.8));
    painter.drawLine(spark - QPointF(4, 0), spark + QPointF(4, 0));
    painter.drawLine(spark - QPointF(0, 4), spark + QPointF(0, 4));
  }
  painter.end();
  return image;
}

QImage DrawIllustration(QSize size, const Palette& palette) {
  QImage image = OpaqueCanvas(size, Qt::black);
  FillSpace(image, LogicalRect(image), palette, 4242u, 260, 1.6);
  // Places are laid out for a width of 300, so a 600 wide picture doubles them. Height is not
  // consulted and has to keep in proportion.
  const double s = size.width() / 300.0;
  {
    // The block closes this painter before DrawBigPlanet takes the image.
    QPainter painter(&image);
    DrawGlow(painter, QPointF(250 * s, 40 * s), 70 * s, QColor(255, 230, 190, 60));  // a distant sun
    DrawGlow(painter, QPointF(250 * s, 40 * s), 6 * s, QColor(255, 250, 235, 255));
  }
  DrawBigPlanet(image, {QPointF(110 * s, 190 * s), 70 * s, QColor(150, 80, 190), QColor(230, 180, 140),
                        QColor(220, 160, 255), 31u, true, 0.28});
  DrawBigPlanet(image, {QPointF(232 * s, 96 * s), 30 * s, QColor(24, 70, 160), QColor(80, 150, 80),
                        QColor(120, 190, 255), 5u});
  DrawBigPlanet(image, {QPointF(268 * s, 142 * s), 8 * s, QColor(140, 130, 120), QColor(200, 190, 175),
                        QColor(60, 60, 70), 9u});
  QPainter painter(&image);
  // The fleet, in a wedge, heading for the blue world.
  const double heading = std::atan2(-70.0, 110.0);
  const QPointF lead(192 * s, 214 * s);
  // Unit vectors against the heading and across it, so the wedge turns with the heading.
  const QPointF back(-std::cos(heading), -std::sin(heading));
  const QPointF side(-std::sin(heading), std::cos(heading));
  for (int i = 0; i < 5; ++i) {
    // Ranks run 0, 1, 1, 2, 2. At s = 1, ships 1 and 2 sit 24 behind the lead and 18 to either
    // side, ships 3 and 4 sit 48 behind and 36 out.
    const int rank = (i + 1) / 2;
    const double sideways = i == 0 ? 0 : (i % 2 ? -1 : 1) * rank * 18.0 * s;
    const QPointF at = lead + back * (rank * 24.0 * s) + side * sideways;
    DrawShip(painter, at, (i == 0 ? 22 : 16) * s, heading, QColor(170, 180, 210),
             palette.accentSoft.lighter(130));
  }
  // A frame: a dark line and a thin lit one inside it.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(palette.outline);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(LogicalRect(image).adjusted(0, 0, -1, -1));
  painter.setPen(WithAlpha(palette.metalLight, 160));
  painter.drawRect(LogicalRect(image).adjusted(1, 1, -2, -2));
  painter.end();
  return image;
}

}  // namespace quorvane::art
