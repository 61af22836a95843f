/*
 * Centres windows by their current size, so size them first.
 */
#include "WindowPlacement.h"

#include <QScreen>

namespace quorvane {

void CentreOver(QWidget& window, const QRect& area) {
  window.move(area.center() - window.rect().center());
}

void CentreOnScreen(QWidget& window) {
  // Without a screen the window stays put.
  if (const QScreen* screen = window.screen()) CentreOver(window, screen->geometry());
}

}  // namespace quorvane
