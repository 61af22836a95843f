#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>

#include "host/FocusMark.h"
#include "host/HostedControl.h"
#include "host/ToolTipHost.h"

namespace quorvane {

// The flat picture button: its flat picture at rest, the up picture under the pointer, the down
// picture while the left button is held on it; raises Click and shows its own tooltip. It takes
// the focus by Tab, and then Space or Enter press it as a click does.
class FButton final : public QWidget, public HostedControl {
  Q_OBJECT
  Q_INTERFACES(quorvane::HostedControl)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE SetToolTipText)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
  Q_PROPERTY(bool ButtonsVisible READ ButtonsVisible WRITE SetButtonsVisible)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  // Writing no value (an invalid QVariant) resets: the slot becomes empty.
  Q_PROPERTY(QPixmap PictureFlat READ PictureFlat WRITE SetPictureFlat RESET ClearPictureFlat)
  Q_PROPERTY(QPixmap PictureUp READ PictureUp WRITE SetPictureUp RESET ClearPictureUp)
  Q_PROPERTY(QPixmap PictureDown READ PictureDown WRITE SetPictureDown RESET ClearPictureDown)
  // Reading it makes the control a native window.
  Q_PROPERTY(qint32 hWnd READ hWnd)

 public:
  explicit FButton(QWidget* parent = nullptr);

  void InitProperties() override;
  void ReadProperties(const PropertyBag& bag) override;
  void WriteProperties(PropertyBag& bag) const override;

  QString ToolTipText() const;
  void SetToolTipText(const QString& text);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool ButtonsVisible() const { return buttonsVisible_; }
  void SetButtonsVisible(bool visible);
  bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool enabled);
  QPixmap PictureFlat() const { return slots_[kFlat].picture; }
  void SetPictureFlat(const QPixmap& picture) { AssignPicture(kFlat, picture); }
  void ClearPictureFlat() { AssignPicture(kFlat, std::nullopt); }
  QPixmap PictureUp() const { return slots_[kUp].picture; }
  void SetPictureUp(const QPixmap& picture) { AssignPicture(kUp, picture); }
  void ClearPictureUp() { AssignPicture(kUp, std::nullopt); }
  QPixmap PictureDown() const { return slots_[kDown].picture; }
  void SetPictureDown(const QPixmap& picture) { AssignPicture(kDown, picture); }
  void ClearPictureDown() { AssignPicture(kDown, std::nullopt); }
  qint32 hWnd() const { return static_cast<qint32>(winId()); }

  // What a click does: Click while the up picture is shown, then the flat picture. The keys and
  // the accessible Press action come here.
  void Press();

 signals:
  void Click();
  // A property a host stores has been written.
  void PropertyChanged(const QString& name);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // ButtonState: which slot's picture is shown.
  enum ButtonState { kFlat = 0, kUp = 1, kDown = 2 };

  // A hidden picture slot (picFL, picUP, picDN): its picture, if any, and its box.
  struct PictureSlot {
    QPixmap picture;
    QSize box{100, 25};
  };

  // The one tool of the tooltip: its text and the area it covers.
  struct ToolTipTool {
    QString text;
    QRect rect;
  };

  void AssignPicture(ButtonState slot, const std::optional<QPixmap>& picture);
  void Layout();
  void ShowButtonState(ButtonState state);
  void CreateTip();
  void RaiseClick();
  void ProbeHostToolTip();
  ToolTipHost* Host() const;
  bool Inside(QPointF position) const;

  std::array<PictureSlot, 3> slots_;
  QPixmap shown_;
  QString ownToolTip_;
  bool autoSize_ = false;
  bool buttonsVisible_ = true;
  bool hostToolTip_ = false;
  bool firstLayoutPending_ = false;
  std::optional<ToolTipTool> tip_;  // TipWindow: made once, when the button is first shown
  FocusMark* focusMark_;
  bool spaceHeld_ = false;
};

}  // namespace quorvane
