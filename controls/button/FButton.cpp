#include "button/FButton.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "host/PictureValue.h"

namespace quorvane {
namespace {

const QColor kBackground(224, 224, 224);
const char* const kPictureNames[] = {"PictureFlat", "PictureUp", "PictureDown"};

}  // namespace

FButton::FButton(QWidget* parent) : QWidget(parent), focusMark_(new FocusMark(this)) {
  // Moves without a button held are needed to show the up picture.
  setMouseTracking(true);
  // Not by click: a mouse player's button never holds the focus.
  setFocusPolicy(Qt::TabFocus);
}

void FButton::InitProperties() {
  for (PictureSlot& slot : slots_) slot.picture = QPixmap();
  buttonsVisible_ = true;
  firstLayoutPending_ = true;
  ownToolTip_.clear();
  ProbeHostToolTip();
  Layout();
}

void FButton::ReadProperties(const PropertyBag& bag) {
  buttonsVisible_ = bag.ReadProperty("Visible", true).toBool();
  AssignPicture(kUp, PictureFrom(bag.ReadProperty("PictureUp", QVariant())));
  AssignPicture(kDown, PictureFrom(bag.ReadProperty("PictureDown", QVariant())));
  AssignPicture(kFlat, PictureFrom(bag.ReadProperty("PictureFlat", QVariant())));
  autoSize_ = bag.ReadProperty("AutoSize", false).toBool();
  setEnabled(bag.ReadProperty("Enabled", true).toBool());
  ownToolTip_ = bag.ReadProperty("ToolTipText", QString()).toString();
  ProbeHostToolTip();
  Layout();
}

void FButton::WriteProperties(PropertyBag& bag) const {
  bag.WriteProperty("Visible", buttonsVisible_, true);
  bag.WriteProperty("PictureUp", PictureValue(slots_[kUp].picture), QVariant());
  bag.WriteProperty("PictureDown", PictureValue(slots_[kDown].picture), QVariant());
  bag.WriteProperty("PictureFlat", PictureValue(slots_[kFlat].picture), QVariant());
  bag.WriteProperty("AutoSize", autoSize_, false);
  bag.WriteProperty("Enabled", Enabled(), true);
  bag.WriteProperty("ToolTipText", ownToolTip_, QString());
}

QString FButton::ToolTipText() const {
  if (ToolTipHost* host = hostToolTip_ ? Host() : nullptr)
    return host->ControlToolTip(this).value_or(QString());
  return ownToolTip_;
}

void FButton::SetToolTipText(const QString& text) {
  if (ToolTipHost* host = hostToolTip_ ? Host() : nullptr)
    host->SetControlToolTip(this, text);
  else
    ownToolTip_ = text;
  if (tip_) tip_->text = text;
  emit PropertyChanged("ToolTipText");
}

void FButton::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Layout();
  emit PropertyChanged("AutoSize");
}

void FButton::SetButtonsVisible(bool visible) {
  buttonsVisible_ = visible;
  Layout();
  emit PropertyChanged("ButtonsVisible");
}

void FButton::SetEnabled(bool enabled) {
  setEnabled(enabled);
  emit PropertyChanged("Enabled");
}

void FButton::AssignPicture(ButtonState slot, const std::optional<QPixmap>& picture) {
  PictureSlot& target = slots_[slot];
  if (!picture) {
    target.picture = QPixmap();
  } else if (!picture->isNull()) {
    target.picture = *picture;
    target.box = picture->deviceIndependentSize().toSize();
  } else {
    const int side = std::min(width(), height());
    target.box = QSize(side, side);
  }
  ShowButtonState(kFlat);
  emit PropertyChanged(kPictureNames[slot]);
}

void FButton::Layout() {
  if (firstLayoutPending_) {
    firstLayoutPending_ = false;
    resize(slots_[kFlat].box);
    ShowButtonState(kFlat);
  }
  if (autoSize_) resize(slots_[kFlat].box);
  if (tip_) tip_->rect = rect();
}

// Painted at once, so the picture is on screen while a Click handler runs.
void FButton::ShowButtonState(ButtonState state) {
  shown_ = slots_[state].picture;
  repaint();
}

void FButton::CreateTip() {
  if (tip_) return;
  tip_ = ToolTipTool{ToolTipText(), rect()};
}

void FButton::ProbeHostToolTip() {
  ToolTipHost* host = Host();
  hostToolTip_ = host && host->ControlToolTip(this).has_value();
}

ToolTipHost* FButton::Host() const {
  for (QObject* owner = parent(); owner; owner = owner->parent())
    if (auto* host = qobject_cast<ToolTipHost*>(owner)) return host;
  return nullptr;
}

bool FButton::Inside(QPointF position) const {
  return position.x() > 0 && position.x() < width() && position.y() > 0 && position.y() < height();
}

bool FButton::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  if (tip_ && !tip_->text.isEmpty() && tip_->rect.contains(help->pos())) {
    QToolTip::showText(help->globalPos(), tip_->text, this, tip_->rect);
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  return true;
}

void FButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  // A picture of another pixel ratio than the screen's (2x on a 1.5 screen) is scaled smoothly.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != shown_.devicePixelRatio());
  painter.drawPixmap(0, 0, shown_);
}

void FButton::resizeEvent(QResizeEvent*) {
  Layout();
}

void FButton::showEvent(QShowEvent*) {
  // A window coming into view paints its buttons anyway; painting each one now as well is a
  // second, synchronous paint per button.
  shown_ = slots_[kFlat].picture;
  update();
  CreateTip();
}

// Without a grab: the leave tells the button that the pointer went, also out of the window. The
// up picture comes with the next move, as without the grab.
void FButton::leaveEvent(QEvent*) {
  ShowButtonState(kFlat);
}

void FButton::focusInEvent(QFocusEvent* event) {
  focusMark_->FocusIn(event->reason());
}

void FButton::focusOutEvent(QFocusEvent*) {
  focusMark_->FocusOut();
  if (std::exchange(spaceHeld_, false)) ShowButtonState(kFlat);
}

// Space presses as the left button does, down on the press and clicking on the release; Enter
// clicks at once. Other keys go on to the window.
void FButton::keyPressEvent(QKeyEvent* event) {
  focusMark_->KeyUsed();
  switch (event->key()) {
    case Qt::Key_Space:
      if (!event->isAutoRepeat()) {
        spaceHeld_ = true;
        ShowButtonState(kDown);
      }
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) Press();
      return;
    default:
      event->ignore();
  }
}

void FButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !spaceHeld_) return event->ignore();
  spaceHeld_ = false;
  Press();
}

void FButton::mouseMoveEvent(QMouseEvent* event) {
  ShowButtonState(Inside(event->position()) ? kUp : kFlat);
}

void FButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) ShowButtonState(kDown);
}

void FButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  ShowButtonState(kUp);
  if (rect().contains(event->position().toPoint())) RaiseClick();
}

void FButton::Press() {
  ShowButtonState(kUp);
  RaiseClick();
}

void FButton::RaiseClick() {
  // The host's handler runs while the up picture is shown; it may even delete the button.
  const QPointer<FButton> alive(this);
  emit Click();
  if (alive) ShowButtonState(kFlat);
}

}  // namespace quorvane
