#pragma once

#include <QImage>

namespace quorvane::art {

// The dark space every sprite stands on: a cell with no planet. Each picture is drawn at `scale`
// times its size in pixels.
QImage DrawEmptyCell(int scale = 1);

// The board background: stars and faint nebulae behind a faint grid around the cells.
QImage DrawDesk(int scale = 1);

}  // namespace quorvane::art
