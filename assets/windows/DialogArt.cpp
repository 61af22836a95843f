/*
 * Paints two window backgrounds and a round question badge from fixed pixel layouts. Both
 * backgrounds start as a bevelled metal plate; recesses are then cut where the controls lie, and
 * signs, lamps and a planet go on top. The coordinates are constants that do not follow the size
 * passed in, so a change of window layout has to be repeated here. The painter is ended before the
 * image goes to DrawBigPlanet, since a QImage takes one active painter at a time.
 */
#include "DialogArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "FrameArt.h"
#include "SpaceScene.h"

namespace quorvane::art {

namespace {

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// FillMetal overwrites pixels directly, so it runs before anything is painted. The outline then
// covers the outer ring of the two-pixel bevel and leaves the inner one. drawRect strokes one
// pixel beyond width and height, hence the -1.
QImage MetalPlate(QSize size, const Palette& palette, std::uint32_t seed) {
  QImage image = OpaqueCanvas(size, palette.metalMid);
  FillMetal(image, LogicalRect(image), palette, seed);
  QPainter painter(&image);
  RaisedEdge(painter, LogicalRect(image), palette, 2);
  painter.setPen(palette.outline);
  painter.drawRect(LogicalRect(image).adjusted(0, 0, -1, -1));
  return image;
}

// The lip and glow fall outside area, so the control keeps all of it.
void Hole(QPainter& painter, const QRect& area, const Palette& palette) {
  painter.fillRect(area, palette.well);
  RecessAround(painter, area, palette, 2, true);
}

// The signs beside the settings: a star of difficulty, an enemy ship, a planet.
void DifficultySign(QPainter& painter, QPointF c, const Palette& palette) {
  // Ten corners 36 degrees apart alternate between radius 11 and 4.5, which makes five points.
  // Starting at -90 degrees puts the first tip straight up, because y grows downwards.
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 ? 4.5 : 11.0;
    const QPointF p = c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    i ? star.lineTo(p) : star.moveTo(p);
  }
  star.closeSubpath();
  QRadialGradient fill(c - QPointF(2, 3), 12);
  fill.setColorAt(0, palette.litText);
  fill.setColorAt(1, QColor(230, 170, 60));
  painter.setPen(QPen(palette.outline, 1.5));
  painter.setBrush(fill);
  painter.drawPath(star);
}

}  // namespace

QImage DrawSettingsBackground(QSize size, const Palette& palette) {
  QImage image = MetalPlate(size, palette, 303u);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int row = 0; row < 3; ++row) {
    const int top = 16 + 48 * row;
    Hole(painter, QRect(72, top, 201, 17), palette);
    Hole(painter, QRect(72, top + 24, 200, 14), palette);
    // The sign's socket.
    const QPointF c(40, top + 15.5);
    // The glow goes first: the socket of radius 16 then covers its middle and leaves a halo.
    DrawGlow(painter, c, 20, WithAlpha(palette.accent, 60));
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    painter.setBrush(palette.well);
    painter.drawEllipse(c, 16, 16);
    painter.setPen(QPen(WithAlpha(palette.metalLight, 180), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, 17.5, 17.5);
    if (row == 0) DifficultySign(painter, c, palette);
    if (row == 1) DrawShip(painter, c + QPointF(2, 0), 22, -0.6, QColor(230, 120, 110), QColor(255, 170, 90));
    if (row == 2) {
      painter.end();
      DrawBigPlanet(image, {c, 9.5, QColor(24, 70, 160), QColor(80, 150, 80), QColor(120, 190, 255), 5u});
      // Reopening the painter resets its state, so antialiasing has to be switched on again for
      // the lamp.
      painter.begin(&image);
      painter.setRenderHint(QPainter::Antialiasing);
    }
    // A signal lamp to the right of the setting.
    const QPointF lamp(312, top + 15.5);
    DrawGlow(painter, lamp, 11, WithAlpha(palette.accent, 90));
    QRadialGradient bulb(lamp - QPointF(1.5, 1.5), 6);
    bulb.setColorAt(0, palette.litText);
    bulb.setColorAt(0.5, palette.accent.lighter(120));
    bulb.setColorAt(1, palette.accent.darker(200));
    painter.setPen(QPen(palette.outline, 1.2));
    painter.setBrush(bulb);
    painter.drawEllipse(lamp, 5, 5);
    GlowLine(painter, QPointF(276, top + 15.5), QPointF(304, top + 15.5), WithAlpha(palette.accent, 110),
             0.6);
    // A lit line joining the sign to its setting.
    GlowLine(painter, QPointF(58.5, top + 15.5), QPointF(68, top + 15.5), WithAlpha(palette.accent, 160),
             0.8);
  }
  for (int left : {32, 224}) {
    painter.fillRect(QRect(left - 2, 166, 104, 29), WithAlpha(palette.metalDark, 200));
    RecessAround(painter, QRect(left - 2, 166, 104, 29), palette, 1, false);
  }
  painter.end();
  return image;
}

QImage DrawMapBackground(QSize size, const Palette& palette) {
  QImage image = MetalPlate(size, palette, 404u);
  QPainter painter(&image);
  Hole(painter, QRect(11, 8, 329, 171), palette);
  // Where the labels lie: plain darker metal for light text.
  for (int top : {189, 229}) painter.fillRect(QRect(8, top, 335, 18), WithAlpha(palette.metalDark, 150));
  // These holes come after the label strips because their frames overlap them: the hole at 208
  // glows up to row 204, while the strip above ends at row 206.
  Hole(painter, QRect(11, 208, 329, 19), palette);
  Hole(painter, QRect(11, 248, 329, 57), palette);
  for (int left : {8, 237}) {
    painter.fillRect(QRect(left - 2, 313, 104, 29), WithAlpha(palette.metalDark, 200));
    RecessAround(painter, QRect(left - 2, 313, 104, 29), palette, 1, false);
  }
  // Between the buttons, a small planet emblem.
  painter.end();
  // The centre is the middle of the gap: one recess ends at x 110 and the next starts at 235,
  // giving 172.5.
  DrawBigPlanet(image, {QPointF(172.5, 327.5), 9, QColor(150, 80, 190), QColor(230, 180, 140),
                        QColor(220, 160, 255), 31u, true, 0.3});
  return image;
}

QImage DrawQuestion(QSize size, const Palette& palette) {
  QImage image = ClearCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  // The 2.5 leaves room for the glow: a width of 32 gives r = 13.5 and a glow of 16, right to the
  // edge. Height plays no part, so the picture must be at least as tall as it is wide.
  const double r = size.width() / 2.0 - 2.5;
  DrawGlow(painter, c, r + 2.5, WithAlpha(palette.accent, 120));
  QRadialGradient face(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
  face.setColorAt(0, palette.accent.lighter(150));
  face.setColorAt(0.5, palette.accent.darker(150));
  face.setColorAt(1, palette.metalDark);
  painter.setPen(QPen(palette.outline, 1.5));
  painter.setBrush(face);
  painter.drawEllipse(c, r, r);
  painter.setPen(QPen(WithAlpha(palette.litText, 180), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(c, r - 2.5, r - 2.5);
  DrawCaption(painter, QStringLiteral("?"), QRectF(0, 0, size.width(), size.height()), size.height() * 3 / 5,
              true, palette.litText, palette.outline, 2.5);
  painter.end();
  return image;
}

}  // namespace quorvane::art
