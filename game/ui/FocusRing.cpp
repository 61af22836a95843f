/*
 * Installs one event filter on the window and on each added control, so that navigation keys are
 * seen before the widget they were sent to. HandleKey turns a key into Move, which picks a usable
 * item, or Press, which runs the current item's command; both bring up the mark through ShowMark.
 * Being current and being marked are separate states: an item can be current long before a key
 * marks it, and Unmark leaves it current.
 */
#include "FocusRing.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "WindowStyle.h"

namespace quorvane {

// A thin frame around the current control, above everything else of the window and deaf to the
// pointer.
class FocusRing::Mark final : public QWidget {
 public:
  explicit Mark(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  // A 20 x 10 control gets a 24 x 14 mark whose mask leaves only the outermost pixel line, so a
  // one-pixel gap separates the frame from the control.
  void Around(const QWidget& control) {
    const QRect place(control.mapTo(parentWidget(), QPoint(0, 0)), control.size());
    setGeometry(place.adjusted(-2, -2, 2, 2));
    QRegion frame(rect());
    setMask(frame - QRegion(rect().adjusted(1, 1, -1, -1)));
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(kTitleColour, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

FocusRing::FocusRing(QWidget* window, Arrows arrows) : QObject(window), window_(window), arrows_(arrows) {
  window_->installEventFilter(this);
}

void FocusRing::Add(QWidget* control, std::function<void()> press) {
  if (control == nullptr) return;
  items_.push_back({control, std::move(press)});
  control->installEventFilter(this);
  if (current_ < 0) current_ = 0;
}

// An unknown control changes nothing, and a mark already showing stays where it is until the next
// ShowMark.
void FocusRing::SetCurrent(QWidget* control) {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (items_[i].control == control) current_ = i;
  }
}

QWidget* FocusRing::Current() const {
  return Usable(current_) ? items_[current_].control.data() : nullptr;
}

// current_ is kept, so the next ring key marks the same control again rather than moving on.
void FocusRing::Unmark() {
  if (!marked_) return;
  marked_ = false;
  if (mark_ != nullptr) mark_->hide();
  if (onCurrent_) onCurrent_(nullptr);
}

// A deleted control leaves a null pointer in its slot, so the indexes stay valid; visibility is
// judged relative to the window, which may itself still be hidden.
bool FocusRing::Usable(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return false;
  const QWidget* control = items_[index].control;
  return control != nullptr && control->isVisibleTo(window_) && control->isEnabled();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == window_ || watched->isWidgetType()))
    return HandleKey(static_cast<QKeyEvent*>(event), watched);
  if (event->type() == QEvent::Resize && mark_ != nullptr && marked_ && Current() == watched) ShowMark();
  return QObject::eventFilter(watched, event);
}

bool FocusRing::HandleKey(QKeyEvent* key, QObject* watched) {
  const bool upDown = arrows_ == Arrows::UpDown || arrows_ == Arrows::All;
  const bool leftRight = arrows_ == Arrows::LeftRight || arrows_ == Arrows::All;
  // Keypad keys carry this modifier and would otherwise be refused as modified.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  switch (key->key()) {
    case Qt::Key_Tab:
      if (modifiers != Qt::NoModifier) return false;
      Move(+1);
      return true;
    case Qt::Key_Backtab:
      // Shift is part of this key, so modifiers are not checked.
      Move(-1);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!upDown || modifiers != Qt::NoModifier) return false;
      Move(key->key() == Qt::Key_Down ? +1 : -1);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (!leftRight || modifiers != Qt::NoModifier) return false;
      Move(key->key() == Qt::Key_Right ? +1 : -1);
      return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      QWidget* current = Current();
      // A control that took the focus presses itself; a key given to the window itself is the
      // ring's all the same.
      if (modifiers != Qt::NoModifier || current == nullptr || (current->hasFocus() && watched != window_))
        return false;
      Press();
      return true;
    }
    default:
      return false;
  }
}

void FocusRing::Move(int step) {
  const int count = static_cast<int>(items_.size());
  if (count == 0) return;
  // The first key marks the current control where it is; the next ones move.
  if (marked_ && Usable(current_)) {
    int next = current_;
    for (int tried = 0; tried < count; ++tried) {
      // Adding count keeps a backward step non-negative: from 0 of 4, (0 - 1 + 4) % 4 gives 3.
      // With no other usable control, the walk comes back to where it started.
      next = (next + step + count) % count;
      if (Usable(next)) break;
    }
    current_ = next;
  } else if (!Usable(current_)) {
    // The current control is gone, hidden or disabled, so the first usable one from the start
    // takes over, whatever the direction.
    for (int i = 0; i < count && !Usable(current_); ++i) current_ = i;
  }
  if (!Usable(current_)) return;
  ShowMark();
}

void FocusRing::Press() {
  if (!marked_) ShowMark();
  QWidget* current = Current();
  if (current == nullptr) return;
  // The command may close the window and the ring with it.
  const std::function<void()> press = items_[current_].press;
  if (press) press();
}

void FocusRing::ShowMark() {
  QWidget* current = Current();
  if (current == nullptr) return;
  marked_ = true;
  if (current->focusPolicy() & Qt::TabFocus) current->setFocus(Qt::TabFocusReason);
  if (ownMark_ && !(current->focusPolicy() & Qt::TabFocus)) {
    if (mark_ == nullptr) mark_ = new Mark(window_);
    mark_->Around(*current);
  } else if (mark_ != nullptr) {
    mark_->hide();
  }
  // Also reached on a resize, so the callback may get the same control again.
  if (onCurrent_) onCurrent_(current);
}

}  // namespace quorvane
