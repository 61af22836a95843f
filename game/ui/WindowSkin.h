#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

namespace quorvane {

// A window's background: its colour, then its picture at `at`, so that the colour shows where the
// picture is missing or does not reach (a transparent colour leaves the window's own background).
// It covers the whole window under every other child and lets the pointer through to the window.
class WindowSkin final : public QWidget {
 public:
  WindowSkin(QWidget* window, QPixmap picture, QColor colour, QPoint at = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
  QColor colour_;
  QPoint at_;
};

}  // namespace quorvane
