#pragma once

#include <QImage>

#include "ArtStyle.h"

namespace quorvane::art {

enum class ScrollPiece { Background, Thumb, Left, Right };

// One piece of a scroll bar's skin at the size `size`: the track is a recessed groove, the thumb a
// small lit key with grip ridges, the end pieces arrow keys (or, when narrow, metal caps with a
// small arrow).
QImage DrawScrollPiece(ScrollPiece piece, QSize size, const Palette& palette);

}  // namespace quorvane::art
