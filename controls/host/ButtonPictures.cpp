/*
 * Paints the pictures of a button's three states, which differ only in colours and caption offset.
 * DrawButtonPictures fills one Look per state and runs DrawState on each with the same size,
 * caption and font. Nothing is kept between calls.
 */
#include "host/ButtonPictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace quorvane {
namespace {

struct Look {
  QColor faceTop;
  QColor faceBottom;
  QColor rim;
  QColor highlight;
  QColor caption;
  QPoint captionShift;
};

QPixmap DrawState(QSize size, const QString& caption, const QFont& font, const Look& look) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // This opaque fill stays visible at the corners, which the rounded face leaves uncovered.
  image.fill(QColor(6, 9, 16));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in on each side puts the one-pixel rim on pixel centres: a width of 100 gives 0.5
  // to 99.5.
  const QRectF body = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient face(0, 0, 0, size.height());
  face.setColorAt(0, look.faceTop);
  face.setColorAt(1, look.faceBottom);
  painter.setPen(QPen(look.rim, 1));
  painter.setBrush(face);
  painter.drawRoundedRect(body, 3, 3);
  painter.setPen(QPen(look.highlight, 1));
  painter.drawLine(QPointF(body.left() + 3, body.top() + 1), QPointF(body.right() - 3, body.top() + 1));
  painter.setFont(font);
  const QRect text = image.rect().translated(look.captionShift);
  // The shadow goes first, one pixel right and down, so that the caption is drawn over it.
  painter.setPen(QColor(0, 0, 0, 160));
  painter.drawText(text.translated(1, 1), Qt::AlignCenter, caption);
  painter.setPen(look.caption);
  painter.drawText(text, Qt::AlignCenter, caption);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace

ButtonPictures DrawButtonPictures(QSize size, const QString& caption, const QFont& font) {
  const Look flat{QColor(40, 50, 66),        QColor(18, 23, 32),    QColor(62, 82, 112),
                  QColor(110, 135, 170, 90), QColor(184, 200, 222), QPoint(0, 0)};
  const Look up{QColor(66, 98, 138),        QColor(28, 42, 62),    QColor(132, 168, 214),
                QColor(190, 215, 245, 150), QColor(246, 250, 255), QPoint(0, 0)};
  const Look down{QColor(14, 20, 30), QColor(36, 52, 76),    QColor(96, 126, 166),
                  QColor(0, 0, 0, 0), QColor(208, 222, 242), QPoint(1, 1)};
  // The order must match the members of ButtonPictures: flat, up, down.
  return {DrawState(size, caption, font, flat), DrawState(size, caption, font, up),
          DrawState(size, caption, font, down)};
}

}  // namespace quorvane
