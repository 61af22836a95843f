#pragma once

#include <QImage>

namespace quorvane::art {

// The dark space every sprite stands on: a cell with no planet.
QImage DrawEmptyCell();

// The board background: stars and faint nebulae behind a faint grid around the cells.
QImage DrawDesk();

}  // namespace quorvane::art
