#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "rules/GameView.h"

namespace quorvane {

// The progress screen: a 350 x 250 borderless picture with a caption whose dots advance every
// 250 ms while the event loop runs.
class frmLoad final : public QWidget {
  Q_OBJECT

 public:
  // picture: the program's own progress picture.
  frmLoad(const QPixmap& picture, ProgressKind kind);

  QString Caption() const;
  // One step of the dots; the screen's timer calls it every 250 ms.
  void Tick();

 private:
  QLabel* label_;
  QString caption_;
  QTimer timer_;
  ProgressKind kind_;
  int ticks_ = 0;
};

// The program's one progress screen: shown without being modal, centred, and discarded by the
// close routine, so the next showing starts fresh. The picture is fetched (decoded) when a screen
// first needs it.
void SetProgressPicture(std::function<QPixmap()> picture);
// mStatLoad: shows the screen for kind (a screen already open is replaced).
void mStatLoad(ProgressKind kind);
// Stops the timer and discards the screen; nothing when none is open.
void CloseProgressScreen();
// The open screen, or null.
frmLoad* OpenProgressScreen();

}  // namespace quorvane
