#include "scrollbar/PictureBox.h"

#include <QPainter>

namespace quorvane {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
}

void PictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureBox::SetBackColor(const QColor& colour) {
  backColor_ = colour;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backColor_.isValid()) painter.fillRect(rect(), backColor_);
  // A picture of another pixel ratio than the screen's (2x on a 1.5 screen) is scaled smoothly.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != picture_.devicePixelRatio());
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace quorvane
