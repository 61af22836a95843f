#pragma once

#include <QImage>

namespace quorvane::art {

// Planet sprite `index` (0..19): a shaded sphere lit from the upper right on the empty-cell
// background `space`, at the scale `space` was drawn at; every index has its own kind of surface.
QImage DrawPlanet(int index, const QImage& space);

}  // namespace quorvane::art
