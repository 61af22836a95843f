#pragma once

#include <QImage>
#include <cstdint>

#include "ArtStyle.h"

namespace quorvane::art {

// A panel background: dark glass of the palette, low in contrast so light 11 px text reads on it,
// with a faint inner edge and, on taller panels, faint scan lines.
QImage DrawPanel(QSize size, const Palette& palette, std::uint32_t seed);

}  // namespace quorvane::art
