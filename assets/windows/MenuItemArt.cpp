/*
 * Paints one menu item as stacked layers: halo, plate, shine, diamonds and caption. The geometry
 * is the same at rest and when lit, so swapping the two pictures changes the look but moves
 * nothing. Everything is measured from one plate rectangle, whose half height serves as corner
 * radius and also places the diamonds.
 */
#include "MenuItemArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "FrameArt.h"

namespace quorvane::art {

namespace {

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// Measured from the plate's edge, where a diamond's inner tip lies at radius + 5. At an item
// height of 24 the radius is 9.5 and the tip is at 14.5; a much taller item would push the
// diamonds into the caption.
constexpr int kMarkerSpace = 24;  // the caption keeps clear of the marker on either side

}  // namespace

QImage DrawMenuItem(QSize size, const QString& caption, bool lit, const Palette& palette) {
  QImage image = ClearCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF plate(1.5, 2.5, size.width() - 3.0, size.height() - 5.0);
  const double radius = plate.height() / 2.0;

  QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
  if (lit) {
    fill.setColorAt(0, palette.accent.lighter(135));
    fill.setColorAt(0.5, palette.accent.darker(140));
    fill.setColorAt(1, palette.accentSoft.darker(160));
  } else {
    // At rest the plate is translucent, so whatever lies behind the item shows through.
    fill.setColorAt(0, WithAlpha(palette.metalMid.lighter(120), 200));
    fill.setColorAt(1, WithAlpha(palette.metalDark, 220));
  }
  // A halo around the lit plate.
  if (lit) {
    // Widths run 3, 2, 1 with alphas 30, 45, 60, so the glow strengthens towards the plate, which
    // is then drawn over the inner part of it.
    for (int i = 3; i >= 1; --i) {
      painter.setPen(QPen(WithAlpha(palette.accent, 30 + 15 * (3 - i)), i * 1.0));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(plate.adjusted(-i * 0.3, -i * 0.3, i * 0.3, i * 0.3), radius, radius);
    }
  }
  painter.setPen(QPen(lit ? palette.accent.lighter(150) : WithAlpha(palette.metalLight, 150), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(plate, radius, radius);

  // A glassy highlight over the upper half.
  QLinearGradient shine(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
  // The shine fades to nothing exactly at the plate's middle, where its shape ends, so no edge
  // shows there.
  shine.setColorAt(0, QColor(255, 255, 255, lit ? 80 : 34));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shine);
  painter.drawRoundedRect(plate.adjusted(2, 1, -2, -plate.height() / 2.0), radius / 2.0, radius / 2.0);

  // The markers: small diamonds at both ends, lit ones bright.
  for (const double x : {plate.left() + radius + 1.0, plate.right() - radius - 1.0}) {
    const QPointF c(x, plate.center().y());
    QPainterPath diamond;
    diamond.moveTo(c + QPointF(0, -4));
    diamond.lineTo(c + QPointF(4, 0));
    diamond.lineTo(c + QPointF(0, 4));
    diamond.lineTo(c + QPointF(-4, 0));
    diamond.closeSubpath();
    painter.setPen(QPen(palette.outline, 1));
    painter.setBrush(lit ? palette.litText : WithAlpha(palette.accent, 150));
    painter.drawPath(diamond);
  }

  // The caption box is 51 px narrower and 11 px lower than the item, and the equal insets keep the
  // text centred.
  const QRectF box = plate.adjusted(kMarkerSpace, 3, -kMarkerSpace, -3);
  const int pixelSize = FittingSize(caption, box.size(), 15, true);
  if (lit)
    DrawCaption(painter, caption, box, pixelSize, true, Qt::transparent, WithAlpha(palette.outline, 140),
                4.0);
  // When lit, this lies over a wider, fainter outline drawn with a transparent fill. Both calls
  // share box and pixel size, so the letters coincide.
  DrawCaption(painter, caption, box, pixelSize, true, lit ? palette.litText : palette.text, palette.outline,
              lit ? 2.4 : 2.0);
  painter.end();
  return image;
}

}  // namespace quorvane::art
