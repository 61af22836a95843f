/*
 * Shows the painter's visible board at a fixed size and schedules a repaint after each CopyBoard.
 */
#include "BoardWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorvane {

BoardWidget::BoardWidget(BoardPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
  setFixedSize(kBoardWidth, kBoardHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  painter_.SetOnCopy([this] { update(); });
}

BoardWidget::~BoardWidget() {
  // The callback captures this widget, so it must not outlive it.
  painter_.SetOnCopy({});
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), painter_.VisibleBoard(), event->rect());
}

}  // namespace quorvane
