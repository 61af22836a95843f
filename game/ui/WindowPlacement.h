#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace quorvane {

// Moves the window so that its centre lies on the centre of area.
void CentreOver(QWidget& window, const QRect& area);
// Centres the window on the available area of its screen (the primary screen while it is not
// shown), kept inside it as PlaceOnScreen keeps it.
void CentreOnScreen(QWidget& window);

// Where a window wanted at `wanted` (in screen pixels) goes in the `available` area of a screen: where
// it was wanted when it fits there whole, moved in as little as that takes; a larger window keeps
// `reachable` (in its own pixels: its buttons and drag strip) inside the area, moved as little as
// that takes, or shows that part's top-left corner where even that part does not fit.
QPoint FittedPlace(const QRect& wanted, const QRect& reachable, const QRect& available);
// Moves the window to its top-left corner `wanted` as FittedPlace places it on its screen.
void PlaceOnScreen(QWidget& window, QPoint wanted, const QRect& reachable);

}  // namespace quorvane
