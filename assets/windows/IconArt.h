#pragma once

#include <QImage>

#include "ArtStyle.h"

namespace quorvane::art {

// The game's application icon: a ringed planet and a ship on a rounded tile of deep space.
QImage DrawGameIcon(QSize size, const Palette& palette);

// The editor's: a planet on a chart grid with a marker ring, on the same kind of tile.
QImage DrawEditorIcon(QSize size, const Palette& palette);

}  // namespace quorvane::art
