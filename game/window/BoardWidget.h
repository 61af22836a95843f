#pragma once

#include <QWidget>

#include "BoardPainter.h"

namespace quorvane {

// The visible board picGameB: repaints from the painter's kept picture, never redraws the game.
class BoardWidget final : public QWidget {
  Q_OBJECT

 public:
  BoardWidget(BoardPainter& painter, QWidget* parent = nullptr);
  ~BoardWidget() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BoardPainter& painter_;
};

}  // namespace quorvane
