#pragma once

#include <QPoint>
#include <QWidget>

class QMouseEvent;

namespace quorvane {

// Drags a top-level window with the left button: the drag is handed to the window system
// (startSystemMove), or the window moves with the pointer where the window system refuses.
class WindowMover {
 public:
  void Press(const QWidget& from, const QMouseEvent& event);
  // True when the window system took the drag over; it swallows the release then.
  bool Move(QWidget& from, const QMouseEvent& event);
  void Release();

 private:
  bool pressed_ = false;
  bool manual_ = false;
  QPoint grab_;
};

// A transparent area that drags its top-level window. Other presses and releases pass through as
// Released.
class WindowDragArea final : public QWidget {
  Q_OBJECT

 public:
  WindowDragArea(QWidget* parent, const QRect& place);

 signals:
  // The drag (or a click on the area) is over; windows return the focus to their board on it.
  void Released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  WindowMover mover_;
};

}  // namespace quorvane
