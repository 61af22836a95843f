#pragma once

#include <QPoint>
#include <QWidget>

namespace quorvane {

// A transparent area that drags its top-level window: a left-button press and move hands the drag
// to the window system (startSystemMove), or moves the window with the pointer where the window
// system refuses. Other presses and releases pass through as Released.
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
  bool pressed_ = false;
  bool manual_ = false;
  QPoint grab_;
};

}  // namespace quorvane
