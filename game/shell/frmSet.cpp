#include "frmSet.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ProgramLifetime.h"
#include "SettingsLayout.h"
#include "host/ControlNames.h"
#include "texts/PanelTextPainting.h"
#include "ui/WindowDragArea.h"
#include "ui/WindowPictures.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowSkin.h"
#include "ui/WindowStyle.h"

namespace quorvane {

frmSet::frmSet(ControlRegistry& registry, const QString& programFolder, SettingsStore& preferences,
               Commands commands)
    : QWidget(nullptr, Qt::FramelessWindowHint), commands_(std::move(commands)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Quorvane"));
  setFont(WindowFont());
  setFixedSize(kSettingsSize);
  CentreOnScreen(*this);
  new WindowSkin(this, LoadWindowPicture(programFolder, kSettingsPictures, kSettingsBackground),
                 Qt::transparent);

  // Created first, so that every control lies above it.
  auto* drag = new WindowDragArea(this, rect());
  drag->setObjectName(kSettingsDragArea);

  WindowControls controls(registry, programFolder, kSettingsPictures);
  ring_ = new FocusRing(this, FocusRing::Arrows::UpDown);
  for (std::size_t row = 0; row < kSettingElements.size(); ++row) {
    const SettingElement& element = kSettingElements[row];
    captions_[row] = new PicturePanel(this, element.captionPlace, {}, kPanelColour);
    captions_[row]->setObjectName(element.captionBox);
    values_[row] = PreferenceInRange(preferences, element.preference, element.fallback, element.bar.min,
                                     element.bar.max);
    QWidget* bar = controls.ScrollBar(this, element.bar);
    bars_[row] = bar;
    if (bar) SetControlProperty(bar, "value", values_[row]);
    const auto follow = [this, row] {
      values_[row] = ControlProperty(bars_[row], "value").toInt();
      DrawCaption(row);
    };
    OnControlSignal(bar, "Change", this, follow);
    OnControlSignal(bar, "Scroll", this, follow);
    ring_->Add(bar, [this] { Start(); });
    DrawCaption(row);
  }
  // The defaults written back, all in one save.
  preferences.SaveSettings();

  QWidget* start = controls.Button(this, kSettingsButtons[0]);
  QWidget* exit = controls.Button(this, kSettingsButtons[1]);
  OnControlSignal(start, "Click", this, [this] { Start(); });
  OnControlSignal(exit, "Click", this, [this] { Leave(commands_.exit); });
  ring_->Add(start, [this] { Start(); });
  ring_->Add(exit, [this] { Leave(commands_.exit); });
}

void frmSet::Start() {
  // Taken by value before closing, so that the command needs nothing of the window.
  const NewGameChoice choice = Choice();
  Leave([start = commands_.start, choice] {
    if (start) start(choice);
  });
}

NewGameChoice frmSet::Choice() const {
  // In the row order of kSettingElements: difficulty, opponents, planets. With the fallbacks kept
  // this gives {1, 0, 10}.
  return {values_[0], values_[1], values_[2]};
}

void frmSet::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      return Leave(commands_.exit);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Start();
    case Qt::Key_Left:
    case Qt::Key_Right:
      // A bar that does not take the keys itself is moved by its small step, as its arrow moves it.
      for (QWidget* bar : bars_) {
        if (bar != nullptr && bar == ring_->Current() && !bar->hasFocus()) {
          const int step = ControlProperty(bar, "SmallChange").toInt();
          SetControlProperty(
              bar, "value",
              ControlProperty(bar, "value").toInt() + (event->key() == Qt::Key_Right ? step : -step));
          return;
        }
      }
      return QWidget::keyPressEvent(event);
    default:
      QWidget::keyPressEvent(event);
  }
}

void frmSet::DrawCaption(std::size_t row) {
  const QString text = kSettingElements[row].caption(values_[row]);
  captions_[row]->Clear();
  DrawPanelText(*captions_[row], PlainText(CaptionPosition(text), TextRole::Detail, text));
  // The bar reads as the caption above it says.
  if (bars_[row]) bars_[row]->setAccessibleName(text);
}

void frmSet::Leave(const std::function<void()>& next) {
  // The next window opens only after this one has closed; the command outlives the window.
  const KeepRunning keepRunning;
  const std::function<void()> command = next;
  leaving_ = true;
  close();
  if (command) command();
}

void frmSet::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (leaving_) return;
  // Closed by the window system: back to the menu, as butExit. The menu opens while this window is
  // still open, so the program never passes through a moment without a window (which would end it).
  leaving_ = true;
  if (commands_.exit) commands_.exit();
}

}  // namespace quorvane
