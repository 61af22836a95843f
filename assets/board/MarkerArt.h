#pragma once

#include <QImage>

namespace quorvane::art {

// Each picture is drawn at `scale` times its size in pixels.

// The common mask of the owner overlays: black on the owner ring, white elsewhere.
QImage DrawOwnerMask(int scale = 1);
// Owner overlay `index` (0..6, the order of the overlay pictures): the owner ring in the side's
// colour, black everywhere else. The independents' ring is dashed, every other side's solid.
QImage DrawOwnerOverlay(int index, int scale = 1);

// The event icons' mask: black on the badge in the top right corner, white elsewhere.
QImage DrawEventMask(int scale = 1);
// Event icon `index`: 0 ships built, 1 battle lost, 2 battle won; black outside the badge.
QImage DrawEventIcon(int index, int scale = 1);

// Route mark `frame` (0..10) of the route preview: a pulsing marker on the empty-cell background
// `space`, at the scale `space` was drawn at; frame 10 leads back into frame 0.
QImage DrawRouteMark(int frame, const QImage& space);

}  // namespace quorvane::art
