#pragma once

#include <QImage>
#include <QSize>

#include "ArtStyle.h"

namespace quorvane::art {

// The progress label lies on these pictures at (8, 232), 337 x 11: they keep that strip dark and
// plain so its light text reads.
inline constexpr int kProgressStripTop = 226;

// The game's progress picture: a planet rising over the starfield under the title.
QImage DrawGameProgress(QSize size, const Palette& palette);

}  // namespace quorvane::art
