/*
 * Shows the painter's visible board in a widget of fixed size and turns mouse and key input into
 * signals. Areas the painter reports as copied are scheduled for repaint, and paintEvent draws
 * them with the keyboard cursor on top. Mouse and keys share one cursor cell: arrows show it,
 * while a press hides it but still moves it. A change of cell is also announced to assistive
 * technology, which reads the cell's description through the accessible object.
 */
#include "BoardWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/WindowStyle.h"

namespace quorvane {

namespace {

// The board to assistive technology: one object, named by the cell under the cursor, so that a
// screen reader says the planet, its owner and its ships as the arrows move.
class BoardAccessible final : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

  QString text(QAccessible::Text kind) const override {
    const auto* board = static_cast<const BoardWidget*>(widget());
    switch (kind) {
      case QAccessible::Name:
        return board->CursorDescription();
      case QAccessible::Description:
        return QCoreApplication::translate("BoardWidget",
                                           "Игровое поле: стрелки выбирают клетку, пробел — щелчок по ней");
      default:
        return QAccessibleWidget::text(kind);
    }
  }
};

// Qt offers objects of other classes here too; null leaves those to other factories.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("quorvane::BoardWidget") && object->isWidgetType())
    return new BoardAccessible(static_cast<BoardWidget*>(object));
  return nullptr;
}

}  // namespace

QRect CursorSquare(int cell) {
  return QRect(kCellPitch * ColumnOfCell(cell), kCellPitch * RowOfCell(cell), kCellPitch, kCellPitch);
}

BoardWidget::BoardWidget(BoardPainter& painter, QWidget* parent) : QWidget(parent), painter_(painter) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(BoardAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  setFixedSize(kBoardWidth, kBoardHeight);
  // Qt no longer clears the background, so paintEvent has to cover the whole exposed region
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  painter_.SetOnCopy([this](const QRegion& copied) { update(copied); });
}

// The callback captures this widget, and the painter, held by reference, can outlive it.
BoardWidget::~BoardWidget() {
  painter_.SetOnCopy({});
}

// The old square is scheduled for repaint before cursorCell_ changes, the new one by CursorChanged
// afterwards; otherwise the old frame would stay on screen.
void BoardWidget::PlaceCursor(int cell) {
  if (!IsBoardCell(cell) || cell == cursorCell_) return;
  if (cursorShown_) update(CursorSquare(cursorCell_));
  cursorCell_ = cell;
  CursorChanged();
}

QString BoardWidget::CursorDescription() const {
  return describe_ ? describe_(cursorCell_) : QString();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The board is drawn at a whole ratio; on a screen of another (1.25, 1.5) Qt scales it smoothly.
  const int ratio = painter_.Ratio();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != ratio);
  // Target areas are in board pixels, source areas in device pixels: at ratio 2, an area at (10,
  // 20) is read from (20, 40).
  for (const QRect& area : event->region())
    painter.drawImage(QRectF(area), painter_.VisibleBoard(),
                      QRectF(area.topLeft() * ratio, area.size() * ratio));
  if (!cursorShown_) return;
  // Over the copied picture only: the cursor is never part of the boards the rules draw on.
  painter.setPen(QPen(kTitleColour, 1));
  // A one-pixel pen draws a pixel beyond the rectangle's width and height, so shrinking by one
  // keeps the frame inside the square that cursor updates repaint.
  painter.drawRect(CursorSquare(cursorCell_).adjusted(0, 0, -1, -1));
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  // Hidden first, while cursorCell_ still names the square to clean; the next arrow key then shows
  // the cursor at the pressed cell.
  ShowCursor(false);
  const QPoint at = event->position().toPoint();
  if (rect().contains(at)) {
    const int column = std::min(at.x() / kCellPitch, kColumns - 1);
    const int row = std::min(at.y() / kCellPitch, kRows - 1);
    PlaceCursor(CellAt(column, row));
  }
  emit Pressed(event->position());
  event->accept();
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  emit Hovered(event->position());
  event->accept();
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
  // Keypad arrows and Enter carry KeypadModifier, so it must pass; combinations with Ctrl or Alt
  // go to the base class.
  if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit EnterPressed();
      break;
    case Qt::Key_Left:
      MoveCursor(-1, 0);
      break;
    case Qt::Key_Right:
      MoveCursor(+1, 0);
      break;
    case Qt::Key_Up:
      MoveCursor(0, -1);
      break;
    case Qt::Key_Down:
      MoveCursor(0, +1);
      break;
    case Qt::Key_Space:
      ShowCursor(true);
      emit CellChosen(cursorCell_);
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

void BoardWidget::MoveCursor(int columns, int rows) {
  // The first arrow shows the cursor where it is; the next ones move it, stopping at the edges.
  if (cursorShown_) {
    // At column 0, Left gives -1, clamped back to 0: PlaceCursor then does nothing, yet
    // CursorMoved is still emitted with the same cell.
    const int column = std::clamp(ColumnOfCell(cursorCell_) + columns, 0, kColumns - 1);
    const int row = std::clamp(RowOfCell(cursorCell_) + rows, 0, kRows - 1);
    PlaceCursor(CellAt(column, row));
  }
  ShowCursor(true);
  emit CursorMoved(cursorCell_);
}

void BoardWidget::ShowCursor(bool shown) {
  if (cursorShown_ == shown) return;
  cursorShown_ = shown;
  update(CursorSquare(cursorCell_));
}

void BoardWidget::CursorChanged() {
  if (cursorShown_) update(CursorSquare(cursorCell_));
  if (QAccessible::isActive()) {
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
}

// The base handler would repaint the whole widget on a focus change, though nothing drawn here
// depends on focus.
void BoardWidget::focusInEvent(QFocusEvent* event) {
  event->accept();
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
  event->accept();
}

}  // namespace quorvane
