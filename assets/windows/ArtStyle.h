#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "WindowPictureTable.h"

namespace quorvane::art {

// The colours of one family of windows.
struct Palette {
  QColor metalDark;   // deepest metal, shadows of the frame
  QColor metalMid;    // the frame's face
  QColor metalLight;  // bevel highlights
  QColor accent;      // glowing rims and lit controls
  QColor accentSoft;  // the accent's second tone (gradients, nebulae)
  QColor well;        // recessed areas under panels
  QColor text;        // captions at rest
  QColor litText;     // captions under the pointer
  QColor outline;     // the thin dark edge around captions
};

const Palette& PaletteOf(Theme theme);

// DejaVu Sans, of the fonts the window kit registers (LoadWindowFonts), (bold or book) at a pixel size, with
// hinting off so captions keep their drawn shapes.
QFont ArtFont(int pixelSize, bool bold);

// The largest size up to `pixelSize` at which `text` fits `box` (margins included by the caller).
int FittingSize(const QString& text, const QSizeF& box, int pixelSize, bool bold);

// The caption as a path centred in `box`.
QPainterPath CaptionPath(const QString& text, const QRectF& box, int pixelSize, bool bold);

// Draws a caption centred in `box`: a dark outline `outlineWidth` wide, then the face.
void DrawCaption(class QPainter& painter, const QString& text, const QRectF& box, int pixelSize, bool bold,
                 const QColor& face, const QColor& outline, double outlineWidth = 2.0);

}  // namespace quorvane::art
