/*
 * Computes where windows go on a screen and moves them there. FittedPlace treats the two axes
 * separately through FittedStart, and both screen placements rely on it; CentreOver moves a window
 * without any such limit.
 */
#include "WindowPlacement.h"

#include <QScreen>
#include <algorithm>

namespace quorvane {

namespace {

// Along one axis: `keepStart` and `keepEnd` (past its last pixel) are the reachable part's, from the
// window's start.
int FittedStart(int wanted, int length, int keepStart, int keepEnd, int areaStart, int areaLength) {
  const int areaEnd = areaStart + areaLength;
  // In an area from 0 to 1000, a window 300 long wanted at 900 starts at 700.
  if (length <= areaLength) return std::clamp(wanted, areaStart, areaEnd - length);
  const int lowest = areaStart - keepStart, highest = areaEnd - keepEnd;
  // The reachable part is longer than the area, so its start wins; std::clamp also requires lowest
  // not to exceed highest.
  if (highest < lowest) return lowest;
  return std::clamp(wanted, lowest, highest);
}

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

void CentreOver(QWidget& window, const QRect& area) {
  window.move(area.center() - window.rect().center());
}

void CentreOnScreen(QWidget& window) {
  const QRect available = AvailableArea(window);
  if (available.isEmpty()) return;
  const QRect centred(available.center() - window.rect().center(), window.size());
  window.move(FittedPlace(centred, window.rect(), available));
}

QPoint FittedPlace(const QRect& wanted, const QRect& reachable, const QRect& available) {
  // QRect's right() and bottom() name the last pixel inside, hence the added 1 for an end past it.
  return {FittedStart(wanted.x(), wanted.width(), reachable.left(), reachable.right() + 1, available.x(),
                      available.width()),
          FittedStart(wanted.y(), wanted.height(), reachable.top(), reachable.bottom() + 1, available.y(),
                      available.height())};
}

void PlaceOnScreen(QWidget& window, QPoint wanted, const QRect& reachable) {
  const QRect available = AvailableArea(window);
  window.move(available.isEmpty() ? wanted : FittedPlace(QRect(wanted, window.size()), reachable, available));
}

}  // namespace quorvane
