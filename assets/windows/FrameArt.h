#pragma once

#include <QImage>
#include <QPainter>
#include <cstdint>

#include "ArtStyle.h"

namespace quorvane::art {

// The scale the pictures are drawn at while one of these lives (1 outside): canvases are that many
// times their size in device pixels, and painters on them draw in the pictures' own pixels.
class DrawingScale {
 public:
  explicit DrawingScale(int scale);
  ~DrawingScale();
  DrawingScale(const DrawingScale&) = delete;
  DrawingScale& operator=(const DrawingScale&) = delete;
  static int Current();

 private:
  int outer_;
};

// An opaque or transparent canvas of the given size, at the current drawing scale.
QImage OpaqueCanvas(QSize size, const QColor& fill);
QImage ClearCanvas(QSize size);
// A canvas's rectangle in the picture's own pixels.
QRect LogicalRect(const QImage& image);

// Brushed metal over `area`: the palette's face shading from lighter at the top to darker at the
// bottom, with fine horizontal grain. Repeatable for the same seed.
void FillMetal(QImage& image, const QRect& area, const Palette& palette, std::uint32_t seed,
               double brightness = 1.0);

// Deep space over `area`: near-black with a faint nebula of the palette's accents and stars.
void FillSpace(QImage& image, const QRect& area, const Palette& palette, std::uint32_t seed, int stars,
               double nebula = 1.0);

// A raised edge around `area`: light on the top and left, dark on the bottom and right.
void RaisedEdge(QPainter& painter, const QRect& area, const Palette& palette, int width = 1);
// A recess cut into the frame around `area` (the hole itself stays as it is): a dark lip on the top
// and left, a light one on the bottom and right, and a faint accent glow line just outside.
void RecessAround(QPainter& painter, const QRect& hole, const Palette& palette, int depth = 2,
                  bool glow = true);
// A flat recessed well filling `area`, for the places controls stand on.
void Well(QPainter& painter, const QRect& area, const Palette& palette);

// A few small screws or rivets, for the look of bolted plates.
void Rivet(QPainter& painter, QPointF centre, const Palette& palette, double radius = 2.2);

// A soft accent glow: a line with a wide faint halo.
void GlowLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width = 1.0);

}  // namespace quorvane::art
