/*
 * Drags the top-level window from a child area. A press records the grip, the first move offers
 * the drag to the window system, and a refusal makes this and later moves shift the window by hand
 * until the release.
 */
#include "WindowDragArea.h"

#include <QMouseEvent>
#include <QWindow>

namespace quorvane {

WindowDragArea::WindowDragArea(QWidget* parent, const QRect& place) : QWidget(parent) {
  setGeometry(place);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
}

void WindowDragArea::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  manual_ = false;
  // Pointer at (500, 300) and frame at (400, 280) give a grip of (100, 20); moving to (510, 305)
  // then puts the window at (410, 285).
  grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
  event->accept();
}

void WindowDragArea::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return;
  if (!manual_) {
    QWindow* handle = window()->windowHandle();
    if (handle != nullptr && handle->startSystemMove()) {
      // The window system owns the drag now and swallows the release.
      pressed_ = false;
      // Sent now because no release event will follow to send it.
      emit Released();
      return;
    }
    // Remembered so that the window system is not asked again at each move.
    manual_ = true;
  }
  window()->move(event->globalPosition().toPoint() - grab_);
  event->accept();
}

void WindowDragArea::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = false;
  manual_ = false;
  emit Released();
  event->accept();
}

}  // namespace quorvane
