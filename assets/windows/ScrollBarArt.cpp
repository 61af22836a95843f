/*
 * Draws the pieces of a scroll bar's skin from gradients and lines, without stored pictures.
 * DrawScrollPiece picks the painter for a piece: the track fills an opaque canvas, while the thumb
 * and the ends start from a clear one, so their rounded corners stay see-through. Thumb and ends
 * share Key for their face and differ in colours, corner radius and the mark on top.
 */
#include "ScrollBarArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "FrameArt.h"

namespace quorvane::art {

namespace {

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QImage Track(QSize size, const Palette& palette) {
  QImage image = OpaqueCanvas(size, palette.metalDark);
  QPainter painter(&image);
  // The frame around the groove, then the groove itself.
  QLinearGradient metal(0, 0, 0, size.height());
  metal.setColorAt(0, palette.metalMid.lighter(115));
  metal.setColorAt(1, palette.metalDark);
  painter.fillRect(LogicalRect(image), metal);
  const QRect groove = LogicalRect(image).adjusted(1, 1, -1, -1);
  QLinearGradient deep(0, groove.top(), 0, groove.bottom());
  deep.setColorAt(0, QColor(2, 3, 8));
  deep.setColorAt(1, palette.well.lighter(160));
  painter.fillRect(groove, deep);
  RecessAround(painter, groove.adjusted(1, 1, -1, -1), palette, 1, false);
  // A faint lit line along the groove's middle.
  const double mid = size.height() / 2.0;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(WithAlpha(palette.accent, 70), 1));
  painter.drawLine(QPointF(3, mid), QPointF(size.width() - 3, mid));
  // Tick marks every tenth of the length.
  painter.setPen(QPen(WithAlpha(palette.metalLight, 60), 1));
  for (int i = 1; i < 10; ++i) {
    // Rounding and then adding a half puts the line on the middle of a pixel column, so
    // antialiasing does not smear it over two. For a width of 345 the first mark is at 34.5,
    // rounded to 35, drawn at 35.5.
    const double x = std::round(size.width() * i / 10.0) + 0.5;
    painter.drawLine(QPointF(x, mid - 2.5), QPointF(x, mid + 2.5));
  }
  painter.end();
  return image;
}

void Key(QPainter& painter, QSize size, const QColor& top, const QColor& bottom, const QColor& rim,
         double radius) {
  // The half-unit inset keeps the whole one-unit rim inside the canvas. Key leaves the
  // antialiasing hint to its callers, which set it before the call.
  const QRectF outer(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  QLinearGradient face(0, 0, 0, size.height());
  face.setColorAt(0, top);
  face.setColorAt(1, bottom);
  painter.setPen(QPen(rim, 1));
  painter.setBrush(face);
  painter.drawRoundedRect(outer, radius, radius);
  painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
  painter.drawLine(QPointF(outer.left() + 1.5, 1.5), QPointF(outer.right() - 1.5, 1.5));
}

QImage Thumb(QSize size, const Palette& palette) {
  QImage image = ClearCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Key(painter, size, palette.accent.lighter(125), palette.accent.darker(220), QColor(4, 5, 12), 3.0);
  const double top = size.height() * 0.28, bottom = size.height() * 0.72;
  // Three ridges, 3 apart around the middle, each a dark line with a lit one just right of it. A
  // width of 20 gives x = 7, 10 and 13, so the first pair is at 6.5 and 7.5.
  for (int i = -1; i <= 1; ++i) {
    const double x = size.width() / 2.0 + 3.0 * i;
    painter.setPen(QPen(WithAlpha(palette.outline, 200), 1));
    painter.drawLine(QPointF(x - 0.5, top), QPointF(x - 0.5, bottom));
    painter.setPen(QPen(WithAlpha(palette.litText, 170), 1));
    painter.drawLine(QPointF(x + 0.5, top), QPointF(x + 0.5, bottom));
  }
  painter.end();
  return image;
}

QImage End(QSize size, bool left, const Palette& palette) {
  QImage image = ClearCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor top = palette.metalLight, bottom = palette.metalDark;
  Key(painter, size, top, bottom, QColor(4, 5, 12), size.width() >= 9 ? 3.0 : 1.5);
  const double dir = left ? -1.0 : 1.0;
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  // The tighter side sets the arrow's size, so it fits narrow ends too: 16 x 16 gives min(4.32,
  // 5.12) = 4.32, and 7 wide by 16 high gives min(4.32, 2.24) = 2.24.
  const double half = std::min(size.height() * 0.27, size.width() * 0.32);
  QPainterPath arrow;
  // The tip lies towards `dir` and the base behind the centre, so changing the sign mirrors the
  // arrow.
  arrow.moveTo(c + QPointF(dir * half * 0.9, 0));
  arrow.lineTo(c + QPointF(-dir * half * 0.7, -half * 1.1));
  arrow.lineTo(c + QPointF(-dir * half * 0.7, half * 1.1));
  arrow.closeSubpath();
  painter.setPen(QPen(palette.outline, 1.2));
  painter.setBrush(palette.litText);
  painter.drawPath(arrow);
  painter.end();
  return image;
}

}  // namespace

QImage DrawScrollPiece(ScrollPiece piece, QSize size, const Palette& palette) {
  switch (piece) {
    case ScrollPiece::Background:
      return Track(size, palette);
    case ScrollPiece::Thumb:
      return Thumb(size, palette);
    case ScrollPiece::Left:
      return End(size, true, palette);
    case ScrollPiece::Right:
      return End(size, false, palette);
  }
  // Reached only by a value outside the enum; the caller then gets a null image.
  return {};
}

}  // namespace quorvane::art
