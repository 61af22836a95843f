#pragma once

#include <QPointF>
#include <QWidget>

#include "BoardPainter.h"

namespace quorvane {

// The visible board picGameB: repaints from the painter's kept picture, never redraws the game,
// and only where a copy changed it. It reports presses, the pointer's moves and the Enter key.
class BoardWidget final : public QWidget {
  Q_OBJECT

 public:
  BoardWidget(BoardPainter& painter, QWidget* parent = nullptr);
  ~BoardWidget() override;

 signals:
  void Pressed(QPointF point);
  void Hovered(QPointF point);
  void EnterPressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The board shows no focus, so gaining or losing it repaints nothing (Qt repaints the whole
  // widget by default).
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  BoardPainter& painter_;
};

}  // namespace quorvane
