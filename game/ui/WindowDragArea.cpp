/*
 * Drags a top-level window from a press inside it. Press notes the grip, and the first Move offers
 * the drag to the window system or, if refused, starts moving the window itself.
 */
#include "WindowDragArea.h"

#include <QMouseEvent>
#include <QWindow>

namespace quorvane {

void WindowMover::Press(const QWidget& from, const QMouseEvent& event) {
  pressed_ = event.button() == Qt::LeftButton;
  manual_ = false;
  // With the frame's corner at (100, 100), a press at (130, 110) gives (30, 10); a pointer at
  // (200, 150) then puts the window at (170, 140).
  grab_ = event.globalPosition().toPoint() - from.window()->frameGeometry().topLeft();
}

bool WindowMover::Move(QWidget& from, const QMouseEvent& event) {
  if (!pressed_ || !(event.buttons() & Qt::LeftButton)) return false;
  QWidget* window = from.window();
  if (!manual_) {
    QWindow* handle = window->windowHandle();
    if (handle != nullptr && handle->startSystemMove()) {
      pressed_ = false;
      return true;
    }
    // Remembers the refusal, so the system is not asked again during this drag.
    manual_ = true;
  }
  window->move(event.globalPosition().toPoint() - grab_);
  return false;
}

void WindowMover::Release() {
  pressed_ = false;
  manual_ = false;
}

WindowDragArea::WindowDragArea(QWidget* parent, const QRect& place) : QWidget(parent) {
  setGeometry(place);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
}

void WindowDragArea::mousePressEvent(QMouseEvent* event) {
  mover_.Press(*this, *event);
  event->accept();
}

void WindowDragArea::mouseMoveEvent(QMouseEvent* event) {
  if (mover_.Move(*this, *event)) emit Released();
  event->accept();
}

void WindowDragArea::mouseReleaseEvent(QMouseEvent* event) {
  mover_.Release();
  emit Released();
  event->accept();
}

}  // namespace quorvane
