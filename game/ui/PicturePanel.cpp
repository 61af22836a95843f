#include "PicturePanel.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quorvane {

PicturePanel::PicturePanel(QWidget* parent, const QRect& place, const QPixmap& background,
                           const QColor& colour, const QFont& font)
    : QWidget(parent),
      picture_(place.size(), QImage::Format_RGB32),
      background_(background),
      colour_(colour),
      font_(font) {
  setGeometry(place);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Clear();
}

void PicturePanel::Clear() {
  picture_.fill(colour_);
  if (!background_.isNull()) {
    QPainter painter(&picture_);
    painter.drawPixmap(0, 0, background_);
  }
  update();
}

void PicturePanel::DrawText(QPointF topLeft, const QColor& colour, const QString& text) {
  QPainter painter(&picture_);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font_);
  painter.setPen(colour);
  const QFontMetricsF metrics(font_);
  painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
  update();
}

double PicturePanel::TextWidth(const QString& text) const {
  return QFontMetricsF(font_).horizontalAdvance(text);
}

void PicturePanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void PicturePanel::mousePressEvent(QMouseEvent* event) {
  emit Pressed();
  event->accept();
}

}  // namespace quorvane
