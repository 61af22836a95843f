#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace quorvane {

// Copies the area of one 32-bit picture into another at the given corner, as a Source-mode
// drawImage would, clipped to both; a painter costs more to open than a cell costs to copy.
void CopyPixels(QImage& target, QPoint corner, const QImage& source, const QRect& area);

}  // namespace quorvane
