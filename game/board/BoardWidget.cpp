/*
 * Shows the painter's visible board, repainting only the areas each copy reports, and turns input
 * into signals.
 */
#include "BoardWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quorvane {

BoardWidget::BoardWidget(BoardPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
  setFixedSize(kBoardWidth, kBoardHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, moves arrive only while a button is held.
  setMouseTracking(true);
  // update() only queues a repaint, so several copies in a row can share one.
  painter_.SetOnCopy([this](const QRegion& copied) { update(copied); });
}

BoardWidget::~BoardWidget() {
  // The callback captures this, so the painter must not keep it past the widget's life.
  painter_.SetOnCopy({});
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const QRect& area : event->region()) painter.drawImage(area, painter_.VisibleBoard(), area);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  emit Pressed(event->position());
  event->accept();
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  emit Hovered(event->position());
  event->accept();
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit EnterPressed();
    event->accept();
    return;
  }
  // Ignored by the base class, other keys go on to the parent.
  QWidget::keyPressEvent(event);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
  event->accept();
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
  event->accept();
}

}  // namespace quorvane
