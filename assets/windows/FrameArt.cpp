/*
 * Builds canvases at the current drawing scale and supplies the metal, space, edge and glow
 * painting that the pictures share. FillMetal and FillSpace compute colours per device pixel,
 * while the edge, rivet and line functions work through a painter in the picture's own pixels and
 * restore its state. A DrawingScale object sets the scale that new canvases read; after that the
 * fills take it from the image's device pixel ratio. Fills replace what lies in their area, so
 * they come before the details.
 */
#include "FrameArt.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

#include "board/ArtMath.h"

namespace quorvane::art {

namespace {

Colour ToColour(const QColor& c) {
  return FromRgb(c.red(), c.green(), c.blue());
}

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

namespace {

// One value for the whole program, without locking, so a DrawingScale and the drawing under it
// belong on one thread.
int drawingScale = 1;

QImage Canvas(QSize size, QImage::Format format) {
  const int scale = DrawingScale::Current();
  // At scale 2 a 100 x 25 picture gets 200 x 50 device pixels, and the ratio lets painters go on
  // using 100 x 25. New pixels are uninitialised, so both callers fill them.
  QImage image(size * scale, format);
  image.setDevicePixelRatio(scale);
  return image;
}

}  // namespace

// The previous scale is saved before the body replaces it, so scopes can nest; they must end in
// reverse order, as locals do.
DrawingScale::DrawingScale(int scale) : outer_(drawingScale) {
  drawingScale = scale;
}

DrawingScale::~DrawingScale() {
  drawingScale = outer_;
}

int DrawingScale::Current() {
  return drawingScale;
}

QImage OpaqueCanvas(QSize size, const QColor& fill) {
  QImage image = Canvas(size, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

QImage ClearCanvas(QSize size) {
  QImage image = Canvas(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QRect LogicalRect(const QImage& image) {
  return QRect(QPoint(0, 0), image.deviceIndependentSize().toSize());
}

// Shading is measured over the whole of area but written only inside the image, so a clipped plate
// keeps its gradient. With no overlap the loops do not run.
void FillMetal(QImage& image, const QRect& area, const Palette& palette, std::uint32_t seed,
               double brightness) {
  const Colour dark = ToColour(palette.metalDark), mid = ToColour(palette.metalMid);
  const Colour light = ToColour(palette.metalLight);
  const int scale = static_cast<int>(image.devicePixelRatio());
  const QRect clipped = area & LogicalRect(image);
  // At least 1, so an area one pixel high does not divide by zero.
  const double height = std::max(1, area.height() - 1);
  const double width = std::max(1, area.width() - 1);
  for (int deviceY = clipped.top() * scale; deviceY < (clipped.bottom() + 1) * scale; ++deviceY) {
    const double y = PixelAt(deviceY, scale);
    const double t = (y - area.top()) / height;
    // Lit from above: lighter at the top, with a soft sheen a fifth of the way down.
    const double shade = 0.62 + 0.34 * (1.0 - t) + 0.14 * std::exp(-std::pow((t - 0.2) * 6.0, 2.0));
    for (int deviceX = clipped.left() * scale; deviceX < (clipped.right() + 1) * scale; ++deviceX) {
      const double x = PixelAt(deviceX, scale);
      const double u = (x - area.left()) / width;
      // Brushed grain: long streaks along x, and a faint diagonal sheen across the plate.
      const double streak = Noise3(x / 110.0, y * 0.8, 0.3, seed) - 0.5;
      const double fine = Noise3(x / 14.0, y * 2.3, 1.7, seed + 7u) - 0.5;
      const double cloud = Fractal3(x / 180.0, y / 180.0, 2.1, seed + 13u, 3) - 0.5;
      const double sheen = 0.07 * std::exp(-std::pow((u - t) * 3.0, 2.0));
      const double k = brightness * (shade + sheen + 0.12 * streak + 0.05 * fine + 0.12 * cloud);
      // Below 1, k blends dark to mid, above it mid to light. Before grain and sheen, at
      // brightness 1, it is about 0.99 at the top, 1.03 a fifth of the way down and 0.62 at the
      // bottom.
      const Colour c = k <= 1.0 ? Mix(dark, mid, Clamp01(k)) : Mix(mid, light, Clamp01((k - 1.0) * 0.6));
      image.setPixel(deviceX, deviceY, ToRgb(c));
    }
  }
}

void FillSpace(QImage& image, const QRect& area, const Palette& palette, std::uint32_t seed, int stars,
               double nebula) {
  const Colour base = FromRgb(4, 5, 13);
  const Colour tintA = ToColour(palette.accent), tintB = ToColour(palette.accentSoft);
  const int scale = static_cast<int>(image.devicePixelRatio());
  const QRect clipped = area & LogicalRect(image);
  for (int deviceY = clipped.top() * scale; deviceY < (clipped.bottom() + 1) * scale; ++deviceY)
    for (int deviceX = clipped.left() * scale; deviceX < (clipped.right() + 1) * scale; ++deviceX) {
      const double x = PixelAt(deviceX, scale), y = PixelAt(deviceY, scale);
      const double cloud = Fractal3(x / 90.0, y / 90.0, 0.5, seed, 5);
      const double hue = Fractal3(x / 140.0, y / 140.0, 3.5, seed + 5u, 3);
      const double strength = SmoothStep(0.40, 0.80, cloud) * 0.22 * nebula;
      const Colour tint = Mix(tintA, tintB, SmoothStep(0.35, 0.65, hue));
      image.setPixel(deviceX, deviceY, ToRgb(base + tint * strength));
    }
  // Opened after the pixel pass, which would otherwise wipe out the stars.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(clipped);
  painter.setPen(Qt::NoPen);
  // One generator feeds the stars in turn, so adding or removing a draw in the loop changes the
  // later stars.
  ArtRandom random(seed * 31u + 3u);
  for (int i = 0; i < stars; ++i) {
    const QPointF at(random.Between(area.left(), area.right() + 1),
                     random.Between(area.top(), area.bottom() + 1));
    const double light = 0.25 + 0.75 * std::pow(random.Next(), 3.0);
    const double pick = random.Next();
    QColor colour = pick < 0.2   ? QColor(180, 200, 255)
                    : pick < 0.3 ? QColor(255, 224, 180)
                                 : QColor(240, 240, 250);
    colour.setAlphaF(static_cast<float>(light));
    const double radius = 0.45 + 0.7 * std::pow(random.Next(), 6.0);
    // The sixth power keeps radii small until the draw is high: 0.5 gives about 0.46, and it takes
    // about 0.89 to pass 0.8 and earn a halo.
    if (radius > 0.8) {
      painter.setBrush(WithAlpha(colour, 40));
      painter.drawEllipse(at, radius * 3.0, radius * 3.0);
    }
    painter.setBrush(colour);
    painter.drawEllipse(at, radius, radius);
  }
}

// Alpha falls ring by ring: a width of 2 gives light 150 then 100, dark 220 then 180. Light
// reaches 0 on the fourth ring, so width must not exceed 4.
void RaisedEdge(QPainter& painter, const QRect& area, const Palette& palette, int width) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < width; ++i) {
    const QRect r = area.adjusted(i, i, -i, -i);
    const int fade = 150 - 50 * i;
    painter.setPen(WithAlpha(palette.metalLight, fade));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(WithAlpha(palette.metalDark, 220 - 40 * i));
    // Starting one pixel in leaves the corners shared with the light lines to those lines.
    painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
    painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
  }
  painter.restore();
}

// Ring i lies i pixels outside hole, with light and dark swapped against RaisedEdge so that it
// reads as sunk. Alpha stays positive up to a depth of 4.
void RecessAround(QPainter& painter, const QRect& hole, const Palette& palette, int depth, bool glow) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 1; i <= depth; ++i) {
    const QRect r = hole.adjusted(-i, -i, i, i);
    painter.setPen(WithAlpha(QColor(0, 0, 0), 200 - 50 * (i - 1)));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(WithAlpha(palette.metalLight, 150 - 40 * (i - 1)));
    painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
    painter.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
  }
  if (glow) {
    const QRect r = hole.adjusted(-depth - 1, -depth - 1, depth + 1, depth + 1);
    painter.setPen(WithAlpha(palette.accent, 70));
    // Without this, drawRect would fill the hole with the caller's brush.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.setPen(WithAlpha(palette.accent, 25));
    painter.drawRect(r.adjusted(-1, -1, 1, 1));
  }
  painter.restore();
}

void Well(QPainter& painter, const QRect& area, const Palette& palette) {
  painter.save();
  QLinearGradient fill(area.topLeft(), area.bottomLeft());
  fill.setColorAt(0, palette.well.darker(115));
  fill.setColorAt(1, palette.well.lighter(130));
  painter.fillRect(area, fill);
  painter.restore();
  // RecessAround draws outside its rectangle, so the inset of 1 puts the lip on area's own border.
  RecessAround(painter, area.adjusted(1, 1, -1, -1), palette, 1, false);
}

void Rivet(QPainter& painter, QPointF centre, const Palette& palette, double radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The highlight sits up and to the left, matching the light on RaisedEdge.
  QRadialGradient head(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
  head.setColorAt(0, palette.metalLight.lighter(125));
  head.setColorAt(0.6, palette.metalMid);
  head.setColorAt(1, palette.metalDark);
  painter.setPen(QPen(WithAlpha(QColor(0, 0, 0), 160), 0.8));
  painter.setBrush(head);
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

void GlowLine(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The widest and faintest stroke goes first so the core ends on top: width 1 gives 6, 3.5 and 1.
  // Each alpha here replaces the one in colour.
  for (const auto& [spread, alpha] : {std::pair{width + 5.0, 18}, {width + 2.5, 45}, {width, 200}}) {
    painter.setPen(QPen(WithAlpha(colour, alpha), spread, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
  }
  painter.restore();
}

}  // namespace quorvane::art
