#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "ArtStyle.h"

namespace quorvane::art {

// The progress label lies on these pictures at (8, 232), 337 x 11: they keep that strip dark and
// plain so its light text reads.
inline constexpr int kProgressStripTop = 226;
inline constexpr QRect kProgressLabel(8, 232, 337, 11);

// The game's progress picture: a planet rising over the starfield under the title.
QImage DrawGameProgress(QSize size, const Palette& palette);

// The game's progress label strip with the caption written as the label writes it, so the game's
// first screen shows its caption before any font is set up.
QImage DrawProgressCaption(const QString& caption, const Palette& palette);

}  // namespace quorvane::art
