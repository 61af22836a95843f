/*
 * Lays out the picture boxes and turns mouse, key and wheel input into a value. Arrow clicks,
 * track presses, keys and wheel notches end in WriteValue, which clamps, moves the thumb and emits
 * Change. Dragging runs the other way: the thumb moves first, the value is computed from its
 * position with a Scroll, and Change follows on release. Arrows and thumb are children of the
 * track, which Layout keeps at the control's origin, so their positions and the control's width
 * share one coordinate system.
 */
#include "scrollbar/gsbScrollBar.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/PictureValue.h"
#include "scrollbar/DefaultPictures.h"

namespace quorvane {
namespace {

constexpr double kWidestRange = 2147483647.0;
constexpr int kNewHeight = 21;

// Rounds halves to even, saturating, so values restored outside their range cannot overflow.
int RoundHalfEven(double value) {
  // NaN would pass through the clamp, and casting it to int is undefined, so it becomes 0. Halves
  // go to the even neighbour under the default rounding mode: 89.5 gives 90, 4.5 gives 4.
  if (std::isnan(value)) return 0;
  const double limited =
      std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
  return static_cast<int>(std::nearbyint(limited));
}

// A step out of range falls back to 1, not to the nearest limit: 40000 gives 1.
qint32 ValidStep(qint32 step) {
  return step < 1 || step > 32767 ? 1 : step;
}

}  // namespace

gsbScrollBar::gsbScrollBar(QWidget* parent)
    : QWidget(parent),
      track_(new PictureBox("picBG", this)),
      left_(new PictureBox("picLeft", track_)),
      right_(new PictureBox("picRight", track_)),
      thumb_(new PictureBox("picTHUMB", track_)),
      focusMark_(new FocusMark(this)) {
  setFocusPolicy(Qt::TabFocus);
  track_->SetBackColor(QColor(192, 192, 192));
  left_->SetPicture(DefaultArrow(Qt::LeftArrow));
  right_->SetPicture(DefaultArrow(Qt::RightArrow));
  thumb_->SetPicture(DefaultThumb());
  for (PictureBox* box : {track_, left_, right_, thumb_}) {
    if (box != track_) box->resize(box->Picture().deviceIndependentSize().toSize());
    box->installEventFilter(this);
  }
}

void gsbScrollBar::InitProperties() {
  buttonsVisible_ = true;
  firstLayoutPending_ = true;
  smallChange_ = 1;
  largeChange_ = 10;
  value_ = 0;
  min_ = 0;
  max_ = 32767;
  Layout();
}

// Stored values are taken as they are: no write rules, no events.
void gsbScrollBar::ReadProperties(const PropertyBag& bag) {
  // A pending first layout would overwrite the stored alignment with eAlignMiddle and set the
  // height to 21.
  firstLayoutPending_ = false;
  max_ = bag.ReadProperty("Max", 2147483647).toInt();
  min_ = bag.ReadProperty("Min", 0).toInt();
  // Must be read before the pictures: AssignPicture shows or hides the arrows by this flag, and
  // the closing Layout only positions them.
  buttonsVisible_ = bag.ReadProperty("ButtonsVisible", true).toBool();
  thumbAlignment_ = static_cast<eThumbAlign>(bag.ReadProperty("ThumbAlignment", 0).toInt());
  AssignPicture(track_, PictureFrom(bag.ReadProperty("PictureBackground", QVariant())), "PictureBackground");
  AssignPicture(right_, PictureFrom(bag.ReadProperty("PictureRight", QVariant())), "PictureRight");
  AssignPicture(left_, PictureFrom(bag.ReadProperty("PictureLeft", QVariant())), "PictureLeft");
  AssignPicture(thumb_, PictureFrom(bag.ReadProperty("PictureThumb", QVariant())), "PictureThumb");
  value_ = bag.ReadProperty("Value", 0).toInt();
  track_->SetBackColor(bag.ReadProperty("BackColor", QColor(224, 224, 224)).value<QColor>());
  largeChange_ = bag.ReadProperty("LargeChange", 10).toInt();
  smallChange_ = bag.ReadProperty("SmallChange", 1).toInt();
  autoSize_ = bag.ReadProperty("AutoSize", false).toBool();
  setEnabled(bag.ReadProperty("Enabled", true).toBool());
  Layout();
}

// Each default must match the one in ReadProperties, since a value equal to it is not stored.
// InitProperties sets Max to 32767, which differs from the default and is therefore written.
void gsbScrollBar::WriteProperties(PropertyBag& bag) const {
  bag.WriteProperty("ButtonsVisible", buttonsVisible_, true);
  bag.WriteProperty("ThumbAlignment", int(thumbAlignment_), 0);
  bag.WriteProperty("PictureBackground", PictureValue(track_->Picture()), QVariant());
  bag.WriteProperty("PictureRight", PictureValue(right_->Picture()), QVariant());
  bag.WriteProperty("PictureLeft", PictureValue(left_->Picture()), QVariant());
  bag.WriteProperty("PictureThumb", PictureValue(thumb_->Picture()), QVariant());
  bag.WriteProperty("Min", min_, 0);
  bag.WriteProperty("Max", max_, 2147483647);
  bag.WriteProperty("Value", value_, 0);
  bag.WriteProperty("BackColor", track_->BackColor(), QColor(224, 224, 224));
  bag.WriteProperty("LargeChange", largeChange_, 10);
  bag.WriteProperty("SmallChange", smallChange_, 1);
  bag.WriteProperty("AutoSize", autoSize_, false);
  bag.WriteProperty("Enabled", Enabled(), true);
}

void gsbScrollBar::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  trackAutoSize_ = autoSize;
  // Turning the track's auto-size on fits the track box to its picture at once.
  if (trackAutoSize_ && !track_->Picture().isNull())
    track_->resize(track_->Picture().deviceIndependentSize().toSize());
  // With AutoSize on and a picture present, Layout gives the control the track's size, so the
  // track has to be fitted before this call.
  Layout();
  emit PropertyChanged("AutoSize");
}

void gsbScrollBar::SetButtonsVisible(bool visible) {
  buttonsVisible_ = visible;
  left_->hide();
  right_->hide();
  if (visible) {
    left_->show();
    right_->show();
  }
  Layout();
  emit PropertyChanged("ButtonsVisible");
}

void gsbScrollBar::SetSmallChange(qint32 step) {
  smallChange_ = ValidStep(step);
  emit PropertyChanged("SmallChange");
}

void gsbScrollBar::SetLargeChange(qint32 step) {
  largeChange_ = ValidStep(step);
  emit PropertyChanged("LargeChange");
}

void gsbScrollBar::SetThumbAlignment(eThumbAlign alignment) {
  // The horizontal names are stored as their vertical counterparts, so eAlignCenter (1) reads back
  // as eAlignMiddle (4).
  switch (alignment) {
    case eAlignLeft:
      thumbAlignment_ = eAlignTop;
      break;
    case eAlignCenter:
      thumbAlignment_ = eAlignMiddle;
      break;
    case eAlignRight:
      thumbAlignment_ = eAlignBottom;
      break;
    default:
      thumbAlignment_ = alignment;
  }
  Layout();
}

void gsbScrollBar::SetBackColor(const QColor& colour) {
  track_->SetBackColor(colour);
  Layout();
}

void gsbScrollBar::SetMin(qint32 minimum) {
  // The difference is taken in double because it can exceed a qint32: Max 2147483647 with a
  // minimum of -1 gives 2147483648, and the write is dropped without a signal.
  if (double(max_) - minimum > kWidestRange) return;
  min_ = minimum;
  WriteValue(value_);
  Layout();
  emit PropertyChanged("Min");
}

void gsbScrollBar::SetMax(qint32 maximum) {
  // A range moved downwards needs Min written first: going from 20..30 to 0..10, a Max of 10 is
  // refused while Min is still 20.
  if (maximum <= min_ || double(maximum) - min_ > kWidestRange) return;
  max_ = maximum;
  WriteValue(value_);
  Layout();
  emit PropertyChanged("Max");
}

void gsbScrollBar::SetEnabled(bool enabled) {
  setEnabled(enabled);
  emit PropertyChanged("Enabled");
}

// Wide enough for a step past either end; the result is always within Min..Max.
void gsbScrollBar::WriteValue(qint64 value) {
  if (value < min_) value = min_;
  if (value > max_) value = max_;
  value_ = static_cast<qint32>(value);
  PositionThumb();
  ValueShown();
  // Field, thumb and accessibility are updated before the signals, so a handler reads the new
  // state. Change is emitted even when the value stays the same, for example on a step up at Max.
  emit Change();
  emit PropertyChanged("Value");
}

// No value empties the box, and the left one also shrinks to 0 x 0. A pixmap without image leaves
// the drawn picture in place and only resizes the box: the track to the whole control, another box
// to a square of the control's shorter side.
void gsbScrollBar::AssignPicture(PictureBox* box, const std::optional<QPixmap>& picture, const char* name) {
  if (!picture) {
    box->SetPicture(QPixmap());
    if (box == left_) box->resize(0, 0);
  } else if (!picture->isNull()) {
    box->SetPicture(*picture);
    if (box != track_) {
      box->resize(picture->deviceIndependentSize().toSize());
    } else if (trackAutoSize_) {
      box->resize(picture->deviceIndependentSize().toSize());
      resize(box->size());
    }
  } else if (box == track_) {
    box->resize(size());
  } else {
    const int side = std::min(width(), height());
    box->resize(side, side);
  }
  ApplyButtonVisibility();
  emit PropertyChanged(name);
}

void gsbScrollBar::Layout() {
  if (firstLayoutPending_) {
    // Cleared before the resize below, which on a visible control runs resizeEvent and so enters
    // Layout again.
    firstLayoutPending_ = false;
    track_->setGeometry(0, 0, width(), height());
    ApplyButtonVisibility();
    thumbAlignment_ = eAlignMiddle;
    resize(width(), kNewHeight);
    ApplyButtonVisibility();
  }
  // The track still has its former size here, so a resize from outside is reversed. The nested
  // Layout this causes finds both sizes equal and resizes no further.
  if (!track_->Picture().isNull() && autoSize_) resize(track_->size());
  const int width = this->width();
  track_->setGeometry(0, 0, width, height());
  if (thumbAlignment_ < eAlignTop || thumbAlignment_ > eAlignBottom) return;
  // Hidden arrows are parked just outside the track, the left one at minus its width and the right
  // one at the full width, so DragThumb can take its limits from them without asking
  // buttonsVisible_. Both must be placed before PositionThumb, which depends on the right arrow's
  // x.
  left_->move(buttonsVisible_ ? 0 : -left_->width(), AlignedTop(left_->height()));
  right_->move(buttonsVisible_ ? width - right_->width() : width, AlignedTop(right_->height()));
  PositionThumb();
}

void gsbScrollBar::PositionThumb() {
  // Min..Max is mapped linearly onto the thumb's left edge. In a control 200 wide with arrows of
  // 16 and a thumb of 21, the edge runs from 16 to 163; value 50 of 0..100 gives 16 + 0.5 * 147 =
  // 89.5, rounded to 90.
  const Range range = TrackRange();
  const double span = double(max_) - min_;
  // Without a range (Min not below Max) the thumb rests at the left end.
  const double left = span > 0 ? range.lo + (double(value_) - min_) / span * (range.hi - range.lo) : range.lo;
  const bool aligned = thumbAlignment_ >= eAlignTop && thumbAlignment_ <= eAlignBottom;
  thumb_->move(RoundHalfEven(left), aligned ? AlignedTop(thumb_->height()) : thumb_->y());
}

void gsbScrollBar::ApplyButtonVisibility() {
  left_->hide();
  right_->hide();
  thumb_->show();
  if (buttonsVisible_) {
    left_->show();
    right_->show();
  }
}

int gsbScrollBar::AlignedTop(int boxHeight) const {
  switch (thumbAlignment_) {
    case eAlignTop:
      return 0;
    case eAlignBottom:
      return height() - boxHeight;
    default:
      return RoundHalfEven((height() - boxHeight) / 2.0);
  }
}

gsbScrollBar::Range gsbScrollBar::TrackRange() const {
  if (buttonsVisible_) return {left_->width(), right_->x() - thumb_->width()};
  return {0, width() - thumb_->width()};
}

bool gsbScrollBar::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The second press of a double click arrives as its own event type and has to count as a press,
  // or the track and thumb would miss it.
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  if (!press && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) return false;
  // Every mouse event on a box stays with the control: a press on an arrow is no press on the track.
  if (!isEnabled()) return true;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const double x = mouse->position().x();
  if (watched == left_ || watched == right_) {
    const auto* arrow = static_cast<PictureBox*>(watched);
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
        arrow->rect().contains(mouse->position().toPoint()))
      WriteValue(qint64(value_) + (arrow == left_ ? -smallChange_ : smallChange_));
  } else if (watched == track_) {
    if (press) PressTrack(x);
  } else if (watched == thumb_) {
    if (press)
      PressThumb(x);
    else if (type == QEvent::MouseMove)
      DragThumb(x);
    else
      ReleaseThumb();
  }
  return true;
}

void gsbScrollBar::resizeEvent(QResizeEvent*) {
  Layout();
}

void gsbScrollBar::PressTrack(double x) {
  WriteValue(qint64(value_) + (x > thumb_->x() ? largeChange_ : -largeChange_));
}

void gsbScrollBar::PressThumb(double x) {
  dragging_ = true;
  thumbMoved_ = false;
  grabOffset_ = RoundHalfEven(x);
  // The thumb's own left edge, so that a move that leaves the thumb where it is changes nothing.
  lastThumbLeft_ = thumb_->x();
}

void gsbScrollBar::DragThumb(double x) {
  if (!dragging_) return;
  const int lo = left_->x() + left_->width();
  const int hi = right_->x() - thumb_->width();
  // x is relative to the thumb, which itself moves: with the thumb at 90, grabbed at 10 and the
  // pointer now at 15, the new left edge is 95.
  int c = RoundHalfEven(thumb_->x() + x - grabOffset_);
  if (c >= hi) c = hi;
  if (c <= lo) c = lo;
  if (c == lastThumbLeft_) return;
  thumb_->move(c, thumb_->y());
  // Set directly, because WriteValue would shift the thumb to the rounded value's place and emit
  // Change on every move. With limits 16 and 163 and a range of 0..100, an edge at 95 gives 53.7,
  // stored as 54.
  value_ =
      hi > lo ? RoundHalfEven(double(thumb_->x() - lo) / (hi - lo) * (double(max_) - min_) + min_) : min_;
  ValueShown();
  emit Scroll();
  thumbMoved_ = true;
  lastThumbLeft_ = c;
}

void gsbScrollBar::ReleaseThumb() {
  if (!dragging_) return;
  dragging_ = false;
  // A plain click on the thumb reports nothing; a drag reports one Change, even if the thumb ends
  // where it began.
  if (thumbMoved_) emit Change();
}

void gsbScrollBar::ValueShown() {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent changed(this, value_);
  QAccessible::updateAccessibility(&changed);
}

void gsbScrollBar::focusInEvent(QFocusEvent* event) {
  focusMark_->FocusIn(event->reason());
}

void gsbScrollBar::focusOutEvent(QFocusEvent*) {
  focusMark_->FocusOut();
}

// Each key is one arrow click or track press, or a write of Min or Max: one Change each.
void gsbScrollBar::keyPressEvent(QKeyEvent* event) {
  focusMark_->KeyUsed();
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      return WriteValue(qint64(value_) - smallChange_);
    case Qt::Key_Right:
    case Qt::Key_Up:
      return WriteValue(qint64(value_) + smallChange_);
    case Qt::Key_PageDown:
      return WriteValue(qint64(value_) - largeChange_);
    case Qt::Key_PageUp:
      return WriteValue(qint64(value_) + largeChange_);
    case Qt::Key_Home:
      return WriteValue(min_);
    case Qt::Key_End:
      return WriteValue(max_);
    default:
      event->ignore();
  }
}

// A notch (15 degrees) up or to the right steps as the right arrow, down or to the left as the
// left one; a fine wheel steps once its turns add up to a notch.
void gsbScrollBar::wheelEvent(QWheelEvent* event) {
  constexpr int kNotch = 120;
  const QPoint turned = event->angleDelta();
  int delta = std::abs(turned.x()) > std::abs(turned.y()) ? -turned.x() : turned.y();
  if (event->inverted()) delta = -delta;
  wheelTurned_ += delta;
  const int notches = wheelTurned_ / kNotch;
  // The remainder keeps its sign: three turns of 50 make 150, which is one step with 30 left over,
  // and turning back uses up that 30 first.
  wheelTurned_ -= notches * kNotch;
  for (int step = 0; step < std::abs(notches); ++step)
    WriteValue(qint64(value_) + (notches > 0 ? smallChange_ : -smallChange_));
  // Accepted even when no step was made, so a scrolling parent does not move on partial turns.
  event->accept();
}

}  // namespace quorvane
