#pragma once

#include <QRect>
#include <QWidget>

namespace quorvane {

// Moves the window so that its centre lies on the centre of area.
void CentreOver(QWidget& window, const QRect& area);
// Centres the window on its screen (the primary screen while it is not shown).
void CentreOnScreen(QWidget& window);

}  // namespace quorvane
