#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <optional>

#include "host/FocusMark.h"
#include "host/HostedControl.h"
#include "scrollbar/PictureBox.h"

namespace quorvane {

// The horizontal scroll bar made of pictures: a value between Min and Max, changed by the arrows
// (small step), presses on the track (large step) and dragging the thumb. By Tab it takes the
// focus; then the arrow keys step as the arrows do, Page Up and Page Down as presses on the track,
// Home and End go to Min and Max; the wheel steps as the arrows do.
class gsbScrollBar final : public QWidget, public HostedControl {
  Q_OBJECT
  Q_INTERFACES(quorvane::HostedControl)

 public:
  // Vertical placement of arrows and thumb; only eAlignTop, eAlignMiddle and eAlignBottom are acted on.
  enum eThumbAlign : int {
    // The numbers matter outside this class: the editor's layout passes a plain 4 for
    // eAlignMiddle, so renumbering would change what its bars ask for without a compile error.
    eAlignLeft = 0,
    eAlignCenter = 1,
    eAlignRight = 2,
    eAlignTop = 3,
    eAlignMiddle = 4,
    eAlignBottom = 5
  };
  Q_ENUM(eThumbAlign)
  // Part of the control's interface for hosts; no property uses it.
  enum BorderStyle : int { BorderNone = 0, Border3D = 1 };
  Q_ENUM(BorderStyle)

 private:
  // Hosts find these by exact name. The editor window uses "value" in lower case;
  // setProperty("Value", 5) would match nothing here and only add a dynamic property, leaving the
  // bar unmoved.
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(bool ButtonsVisible READ ButtonsVisible WRITE SetButtonsVisible)
  Q_PROPERTY(qint32 value READ Value WRITE SetValue)
  Q_PROPERTY(qint32 SmallChange READ SmallChange WRITE SetSmallChange)
  Q_PROPERTY(qint32 LargeChange READ LargeChange WRITE SetLargeChange)
  Q_PROPERTY(eThumbAlign ThumbAlignment READ ThumbAlignment WRITE SetThumbAlignment)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  // Writing no value (an invalid QVariant) resets: the box becomes empty.
  Q_PROPERTY(QPixmap PictureBackground READ PictureBackground WRITE SetPictureBackground RESET
                 ClearPictureBackground)
  Q_PROPERTY(QPixmap PictureThumb READ PictureThumb WRITE SetPictureThumb RESET ClearPictureThumb)
  Q_PROPERTY(QPixmap PictureRight READ PictureRight WRITE SetPictureRight RESET ClearPictureRight)
  Q_PROPERTY(QPixmap PictureLeft READ PictureLeft WRITE SetPictureLeft RESET ClearPictureLeft)
  Q_PROPERTY(qint32 Min READ Min WRITE SetMin)
  Q_PROPERTY(qint32 Max READ Max WRITE SetMax)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

 public:
  explicit gsbScrollBar(QWidget* parent = nullptr);

  void InitProperties() override;
  void ReadProperties(const PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) const override;

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool ButtonsVisible() const { return buttonsVisible_; }
  void SetButtonsVisible(bool visible);
  qint32 Value() const { return value_; }
  void SetValue(qint32 value) { WriteValue(value); }
  qint32 SmallChange() const { return smallChange_; }
  void SetSmallChange(qint32 step);
  qint32 LargeChange() const { return largeChange_; }
  void SetLargeChange(qint32 step);
  eThumbAlign ThumbAlignment() const { return thumbAlignment_; }
  void SetThumbAlignment(eThumbAlign alignment);
  QColor BackColor() const { return track_->BackColor(); }
  void SetBackColor(const QColor& colour);
  QPixmap PictureBackground() const { return track_->Picture(); }
  void SetPictureBackground(const QPixmap& picture) { AssignPicture(track_, picture, "PictureBackground"); }
  void ClearPictureBackground() { AssignPicture(track_, std::nullopt, "PictureBackground"); }
  QPixmap PictureThumb() const { return thumb_->Picture(); }
  void SetPictureThumb(const QPixmap& picture) { AssignPicture(thumb_, picture, "PictureThumb"); }
  void ClearPictureThumb() { AssignPicture(thumb_, std::nullopt, "PictureThumb"); }
  QPixmap PictureRight() const { return right_->Picture(); }
  void SetPictureRight(const QPixmap& picture) { AssignPicture(right_, picture, "PictureRight"); }
  void ClearPictureRight() { AssignPicture(right_, std::nullopt, "PictureRight"); }
  QPixmap PictureLeft() const { return left_->Picture(); }
  void SetPictureLeft(const QPixmap& picture) { AssignPicture(left_, picture, "PictureLeft"); }
  void ClearPictureLeft() { AssignPicture(left_, std::nullopt, "PictureLeft"); }
  qint32 Min() const { return min_; }
  void SetMin(qint32 minimum);
  qint32 Max() const { return max_; }
  void SetMax(qint32 maximum);
  // Reads the bar's own switch rather than isEnabled(): Qt sets WA_ForceDisabled on a widget that
  // was disabled explicitly, so a bar greyed only because its parent is disabled still answers
  // true.
  bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled);

 signals:
  // The editor window connects to Change and Scroll by name as text, so a rename here has to be
  // repeated there; the compiler will not point it out.
  void Change();
  void Scroll();
  // A property a host stores has been written.
  void PropertyChanged(const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Range {
    int lo;
    int hi;
  };

  void WriteValue(qint64 value);
  void AssignPicture(PictureBox* box, const std::optional<QPixmap>& picture, const char* name);
  void Layout();
  void PositionThumb();
  void ApplyButtonVisibility();
  int AlignedTop(int boxHeight) const;
  Range TrackRange() const;
  void PressTrack(double x);
  void PressThumb(double x);
  void DragThumb(double x);
  void ReleaseThumb();
  void ValueShown();

  PictureBox* track_;  // picBG
  PictureBox* left_;   // picLeft
  PictureBox* right_;  // picRight
  PictureBox* thumb_;  // picTHUMB
  qint32 min_ = 0;
  qint32 max_ = 32767;
  qint32 value_ = 0;
  qint32 smallChange_ = 1;
  qint32 largeChange_ = 10;
  eThumbAlign thumbAlignment_ = eAlignLeft;
  bool buttonsVisible_ = true;
  bool autoSize_ = false;
  bool trackAutoSize_ = true;  // the track box follows its picture's size
  bool firstLayoutPending_ = false;
  bool dragging_ = false;
  int grabOffset_ = 0;
  int lastThumbLeft_ = 0;
  bool thumbMoved_ = false;
  int wheelTurned_ = 0;  // eighths of a degree not yet stepped
  FocusMark* focusMark_;
};

}  // namespace quorvane
