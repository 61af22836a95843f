#include "scrollbar/DefaultPictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {
namespace {

// A bevelled key filling the picture: dark rim, a gradient face from top to bottom, a light upper
// edge and a shadowed lower one.
void DrawKey(QPainter& painter, QSize size, QColor top, QColor bottom) {
  const QRectF outer(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  QLinearGradient face(0, 0, 0, size.height());
  face.setColorAt(0, top);
  face.setColorAt(0.55, top.darker(130));
  face.setColorAt(1, bottom);
  painter.setPen(QPen(QColor(8, 11, 18), 1));
  painter.setBrush(face);
  painter.drawRoundedRect(outer, 3, 3);
  const QRectF inner = outer.adjusted(1, 1, -1, -1);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(170, 196, 230, 150), 1));
  painter.drawLine(QPointF(inner.left() + 2, inner.top()), QPointF(inner.right() - 2, inner.top()));
  painter.setPen(QPen(QColor(120, 150, 190, 90), 1));
  painter.drawLine(QPointF(inner.left(), inner.top() + 2), QPointF(inner.left(), inner.bottom() - 2));
  painter.setPen(QPen(QColor(0, 0, 0, 110), 1));
  painter.drawLine(QPointF(inner.left() + 2, inner.bottom()), QPointF(inner.right() - 2, inner.bottom()));
  painter.drawLine(QPointF(inner.right(), inner.top() + 2), QPointF(inner.right(), inner.bottom() - 2));
}

QImage Canvas(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage DrawArrow(Qt::ArrowType direction) {
  const QSize size(16, 21);
  QImage image = Canvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawKey(painter, size, QColor(74, 92, 118), QColor(26, 32, 42));
  // A light arrow head with a soft glow beneath it.
  const double tip = direction == Qt::LeftArrow ? 4.5 : 11.5;
  const double base = direction == Qt::LeftArrow ? 10.5 : 5.5;
  QPainterPath head;
  head.moveTo(tip, 10.5);
  head.lineTo(base, 6.0);
  head.lineTo(base, 15.0);
  head.closeSubpath();
  painter.setPen(QPen(QColor(120, 170, 235, 90), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(head);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(228, 238, 252));
  painter.drawPath(head);
  painter.end();
  return image;
}

QImage DrawThumb() {
  const QSize size(21, 21);
  QImage image = Canvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawKey(painter, size, QColor(112, 140, 178), QColor(36, 50, 72));
  // Three grip ridges: a dark groove with a light edge each.
  for (int i = -1; i <= 1; ++i) {
    const double x = 10.5 + 4.0 * i;
    painter.setPen(QPen(QColor(14, 20, 30, 200), 1));
    painter.drawLine(QPointF(x - 0.5, 6.5), QPointF(x - 0.5, 14.5));
    painter.setPen(QPen(QColor(200, 220, 245, 170), 1));
    painter.drawLine(QPointF(x + 0.5, 6.5), QPointF(x + 0.5, 14.5));
  }
  painter.end();
  return image;
}

}  // namespace

// Drawn once per program: every bar starts with the same pictures, and the antialiased drawing is
// a noticeable part of a window's start.
QPixmap DefaultArrow(Qt::ArrowType direction) {
  static const QImage left = DrawArrow(Qt::LeftArrow);
  static const QImage right = DrawArrow(Qt::RightArrow);
  return QPixmap::fromImage(direction == Qt::LeftArrow ? left : right);
}

QPixmap DefaultThumb() {
  static const QImage thumb = DrawThumb();
  return QPixmap::fromImage(thumb);
}

}  // namespace quorvane
