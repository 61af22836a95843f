#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

#include "NewGameChoice.h"
#include "host/ControlRegistry.h"
#include "rules/SettingsStore.h"
#include "ui/FocusRing.h"
#include "ui/PicturePanel.h"

namespace quorvane {

// The new-game settings window: difficulty, opponents and planets on three scroll bars, read from
// the stored preferences when it opens. It deletes itself when closed. Tab and the up and down
// arrows go round the bars and buttons, left and right move the current bar, Space or Enter
// presses the current button (Enter on a bar starts like butGame); Escape and a close by the
// window system (its close button, Alt+F4) leave like butExit.
class frmSet final : public QWidget {
  Q_OBJECT

 public:
  struct Commands {
    // butGame, after the window has closed: start a game with this choice.
    std::function<void(const NewGameChoice&)> start;
    // butExit, after the window has closed: back to the main menu.
    std::function<void()> exit;
  };

  frmSet(ControlRegistry& registry, const QString& programFolder, SettingsStore& preferences,
         Commands commands);

  NewGameChoice Choice() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Start();
  void DrawCaption(std::size_t row);
  void Leave(const std::function<void()>& next);

  Commands commands_;
  // A command of the window is closing it: the close adds no command of its own.
  bool leaving_ = false;
  std::array<PicturePanel*, 3> captions_{};
  std::array<QWidget*, 3> bars_{};
  // The bars' values; a bar whose library is missing keeps the value read from the preferences.
  std::array<int, 3> values_{};
  FocusRing* ring_ = nullptr;
};

}  // namespace quorvane
