#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

#include "BoardPainter.h"

namespace quorvane {

// The visible board picGameB: repaints from the painter's kept picture, never redraws the game,
// and only where a copy changed it. It reports presses, the pointer's moves and the Enter key.
// For the keyboard it keeps a cell cursor: the arrows move it and Space chooses the cell under it,
// as a click does. The cursor shows only once the keyboard has moved or used it, and hides again
// at a press of the mouse, so a mouse player's board looks as it always did.
class BoardWidget final : public QWidget {
  Q_OBJECT

 public:
  BoardWidget(BoardPainter& painter, QWidget* parent = nullptr);
  ~BoardWidget() override;

  int CursorCell() const { return cursorCell_; }
  bool CursorShown() const { return cursorShown_; }
  // Puts the cursor on a cell without showing it (or hiding it).
  void PlaceCursor(int cell);
  // What the board's accessible object says about a cell (the game's and the editor's own words).
  void SetCellDescription(std::function<QString(int cell)> describe) { describe_ = std::move(describe); }
  QString CursorDescription() const;

 signals:
  void Pressed(QPointF point);
  void Hovered(QPointF point);
  void EnterPressed();
  // The keyboard moved the cursor onto a cell.
  void CursorMoved(int cell);
  // Space: the cell under the cursor is chosen, as a left click on it.
  void CellChosen(int cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The board shows no focus of its own (the cursor is its mark), so gaining or losing it
  // repaints nothing (Qt repaints the whole widget by default).
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void MoveCursor(int columns, int rows);
  void ShowCursor(bool shown);
  void CursorChanged();

  BoardPainter& painter_;
  int cursorCell_ = 1;
  bool cursorShown_ = false;
  std::function<QString(int)> describe_;
};

// The square the cursor outlines around a cell, in board pixels.
QRect CursorSquare(int cell);

}  // namespace quorvane
