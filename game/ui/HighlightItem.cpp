/*
 * A widget that draws one of two pictures and reports pointer moves and clicks as signals; it does
 * not light itself on hover but waits for SetLit.
 */
#include "HighlightItem.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "AccessibleFactories.h"
#include "PictureRatio.h"

namespace quorvane {

HighlightItem::HighlightItem(QWidget* parent, const QPoint& place, const QPixmap& normal,
                             std::function<QPixmap()> lit)
    : QWidget(parent), normal_(normal), litSource_(std::move(lit)) {
  // The items are 200 x 30; a missing picture keeps that size so the place still reacts.
  const QSize size = normal.isNull() ? QSize(200, 30) : normal.deviceIndependentSize().toSize();
  setGeometry(QRect(place, size));
  setMouseTracking(true);
  InstallAccessibleFactories();
}

void HighlightItem::SetLit(bool lit) {
  if (lit_ == lit) return;
  lit_ = lit;
  // Taking the function out of litSource_ means it runs at most once, and whatever it captured is
  // released afterwards.
  if (lit_ && litSource_) litPicture_ = std::exchange(litSource_, {})();
  update();
}

void HighlightItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap& picture = lit_ ? litPicture_ : normal_;
  SmoothWhereScaled(painter, picture.devicePixelRatio());
  painter.drawPixmap(0, 0, picture);
}

void HighlightItem::mouseMoveEvent(QMouseEvent* event) {
  emit Hovered();
  event->accept();
}

void HighlightItem::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the item cancels the click; the events still come here because the press
  // holds the mouse until the button is up.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
  event->accept();
}

}  // namespace quorvane
