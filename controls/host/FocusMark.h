#pragma once

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace quorvane {

// The focus mark of a control: a two-tone frame along its edge, over everything the control
// shows. It appears only once the keyboard is used (the focus came by Tab, Backtab or a shortcut,
// the window's focus was moved by the keyboard before, or a key reached the control), so a mouse
// player's pixels stay as they are. Header-only: the control libraries link nothing of the host.
class FocusMark final : public QWidget {
 public:
  explicit FocusMark(QWidget* control) : QWidget(control) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control->installEventFilter(this);
  }

  void FocusIn(Qt::FocusReason reason) {
    const bool byKeyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    SetShown(byKeyboard || parentWidget()->window()->testAttribute(Qt::WA_KeyboardFocusChange));
  }
  void KeyUsed() {
    if (parentWidget()->hasFocus()) SetShown(true);
  }
  void FocusOut() { SetShown(false); }
  bool Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize && shown_) Cover();
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(QColor(16, 16, 24), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(255, 232, 140), 1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }

 private:
  void SetShown(bool shown) {
    shown_ = shown;
    if (shown) Cover();
    setVisible(shown);
  }
  void Cover() {
    setGeometry(parentWidget()->rect());
    raise();
  }

  bool shown_ = false;
};

}  // namespace quorvane
