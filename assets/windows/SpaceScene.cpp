/*
 * Draws the space motifs: a shaded planet with an optional ring, a ship and a soft glow. The
 * planet and ring are computed pixel by pixel and blended into what the image already holds, so
 * the background must be painted first. Ship and glow go through the caller's painter and restore
 * its state afterwards. Planet positions and radii are in logical units, while the pixel loops run
 * over device pixels, with the image's pixel ratio linking the two.
 */
#include "SpaceScene.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "board/ArtMath.h"

namespace quorvane::art {

namespace {

Colour ToColour(const QColor& c) {
  return FromRgb(c.red(), c.green(), c.blue());
}

// Takes red, green and blue and drops the pixel's alpha.
Colour FromPixel(QRgb p) {
  return FromRgb(qRed(p), qGreen(p), qBlue(p));
}

// The ring, pixel by pixel: its back half is drawn before the planet and its front half over it.
// Bands of the planet's two colours with dark gaps, fading at the inner and outer edges.
void DrawRing(QImage& image, const BigPlanet& planet, bool front) {
  constexpr double kInner = 1.3, kOuter = 2.05;
  const int scale = static_cast<int>(image.devicePixelRatio());
  const double r = planet.radius;
  const QPointF c = planet.centre;
  const Colour low = ToColour(planet.low), high = ToColour(planet.high);
  // Bounds in device pixels, widened a little and clipped to the image. With the centre at 100, a
  // radius of 20 and scale 2, the ring reaches 59 to 141, so the loop runs from 116 to 285.
  const int left = std::max(0, (static_cast<int>(c.x() - r * kOuter) - 1) * scale);
  const int right = std::min(image.width() - 1, (static_cast<int>(c.x() + r * kOuter) + 2) * scale - 1);
  const int top = std::max(0, (static_cast<int>(c.y() - r * kOuter * planet.ringTilt) - 1) * scale);
  const int bottom =
      std::min(image.height() - 1, (static_cast<int>(c.y() + r * kOuter * planet.ringTilt) + 2) * scale - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const double dx = (PixelAt(x, scale) + 0.5 - c.x()) / r, dy = (PixelAt(y, scale) + 0.5 - c.y()) / r;
      // y grows downwards, so the front half is the lower one. A pixel with dy exactly 0 counts as
      // back, so the two passes never blend the same pixel twice.
      if ((dy > 0) != front) continue;
      // Dividing by the tilt undoes the ring's flattening, so e is the distance from the centre in
      // planet radii as if seen from above. The tilt must not be 0 here; DrawBigPlanet calls this
      // only when it is positive.
      const double e = std::sqrt(dx * dx + (dy / planet.ringTilt) * (dy / planet.ringTilt));
      if (e < kInner || e > kOuter) continue;
      const double across = (e - kInner) / (kOuter - kInner);
      const double bands =
          0.5 + 0.5 * std::sin(across * 15.0 + Noise3(across * 5.0, 0.5, 0.5, planet.seed) * 3.0);
      // The gap is at its full depth from 0.66 to 0.70 of the way across, where it takes away 85%
      // of the ring's opacity.
      const double gap = SmoothStep(0.62, 0.66, across) * (1.0 - SmoothStep(0.70, 0.74, across));
      const double edge = SmoothStep(0.0, 0.08, across) * (1.0 - SmoothStep(0.9, 1.0, across));
      const double alpha = edge * (0.5 + 0.42 * bands) * (1.0 - 0.85 * gap);
      // The back half is darker: it is seen through the planet's shadow side.
      const Colour colour = Mix(low, high, bands) * (front ? 1.0 : 0.75);
      image.setPixel(x, y, ToRgb(Mix(FromPixel(image.pixel(x, y)), colour, alpha)));
    }
}

}  // namespace

void DrawBigPlanet(QImage& image, const BigPlanet& planet) {
  if (planet.ringTilt > 0) DrawRing(image, planet, false);
  const Colour low = ToColour(planet.low), high = ToColour(planet.high), air = ToColour(planet.atmosphere);
  // The squares add up to about 0.998, so this is close enough to a unit vector for plain dot
  // products to serve as cosines.
  const double lx = 0.6, ly = -0.45, lz = 0.66;  // towards the light
  const int scale = static_cast<int>(image.devicePixelRatio());
  // At 1.18 radii the halo's exponential has dropped to exp(-3.96), about 0.02, so cutting it off
  // there leaves no visible edge.
  const double glowReach = planet.radius * 1.18;
  const int left = static_cast<int>(planet.centre.x() - glowReach) * scale,
            right = (static_cast<int>(planet.centre.x() + glowReach) + 1) * scale - 1;
  const int top = static_cast<int>(planet.centre.y() - glowReach) * scale,
            bottom = (static_cast<int>(planet.centre.y() + glowReach) + 1) * scale - 1;
  for (int y = std::max(0, top); y <= std::min(image.height() - 1, bottom); ++y)
    for (int x = std::max(0, left); x <= std::min(image.width() - 1, right); ++x) {
      const double dx = (PixelAt(x, scale) + 0.5 - planet.centre.x()) / planet.radius;
      const double dy = (PixelAt(y, scale) + 0.5 - planet.centre.y()) / planet.radius;
      const double d2 = dx * dx + dy * dy;
      const Colour under = FromPixel(image.pixel(x, y));
      if (d2 > 1.0) {
        // The atmosphere's halo outside the disc, on the lit side mostly.
        const double d = std::sqrt(d2);
        // The direction term spans about 0.16 on the side away from the light to 1 towards it, so
        // the halo never quite vanishes around the dark side.
        const double fall =
            std::exp(-(d - 1.0) * 22.0) * Clamp01(0.35 + 0.65 * (dx * lx + dy * ly) / d + 0.3);
        image.setPixel(x, y, ToRgb(under + air * (0.5 * fall)));
        continue;
      }
      const double dz = std::sqrt(1.0 - d2);
      const double light = Clamp01(dx * lx + dy * ly + dz * lz);
      double t;
      if (planet.banded) {
        const double wobble = Fractal3(dx * 3.0, dy * 12.0, 0.5, planet.seed, 4);
        t = 0.5 + 0.5 * std::sin(dy * 13.0 + wobble * 5.0);
      } else {
        // The divisor shrinks from 1.6 at the centre to 0.6 at the rim, so the pattern is squeezed
        // towards the edge as on a real sphere.
        const double n = Fractal3(dx / (dz + 0.6) * 2.2, dy / (dz + 0.6) * 2.2, 1.3, planet.seed, 5);
        t = SmoothStep(0.42, 0.6, n);
      }
      Colour surface = Mix(low, high, t);
      // The floor of 0.06 keeps the night side's surface faintly visible.
      const double shade = 0.06 + 0.94 * std::pow(light, 0.9);
      Colour c = surface * shade;
      // The rim takes the atmosphere's colour; the terminator a thin warm edge.
      const double rim = std::pow(1.0 - dz, 2.5);
      c = c + air * (rim * 0.8 * Clamp01(light * 1.6 + 0.1));
      // How much of the pixel the disc covers, for a smooth edge.
      const double coverage = Clamp01((1.0 - std::sqrt(d2)) * planet.radius * scale + 0.5);
      image.setPixel(x, y, ToRgb(Mix(under, c, coverage)));
    }
  if (planet.ringTilt > 0) DrawRing(image, planet, true);
}

void DrawShip(QPainter& painter, QPointF at, double length, double heading, const QColor& hull,
              const QColor& engine) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(at);
  // QPainter::rotate takes degrees, and with y pointing down a negative heading turns the nose
  // upwards: -0.45 is about -25.8 degrees.
  painter.rotate(heading * 180.0 / 3.14159265358979);
  // Engine flame behind the ship.
  QRadialGradient flame(QPointF(-length * 0.55, 0), length * 0.6);
  QColor hot = engine;
  hot.setAlpha(220);
  QColor cool = engine;
  cool.setAlpha(0);
  flame.setColorAt(0, hot);
  flame.setColorAt(1, cool);
  painter.setPen(Qt::NoPen);
  painter.setBrush(flame);
  painter.drawEllipse(QPointF(-length * 0.7, 0), length * 0.55, length * 0.18);
  QPainterPath body;
  // The nose is at the front and the tail has a notch: a length of 10 puts the nose at 5, the wing
  // tips at (-3, -2.8) and (-3, 2.8), and the notch at -1.8. The hull is drawn after the flame to
  // cover its front end.
  body.moveTo(length * 0.5, 0);
  body.lineTo(-length * 0.3, -length * 0.28);
  body.lineTo(-length * 0.18, 0);
  body.lineTo(-length * 0.3, length * 0.28);
  body.closeSubpath();
  QLinearGradient metal(QPointF(0, -length * 0.3), QPointF(0, length * 0.3));
  metal.setColorAt(0, hull.lighter(150));
  metal.setColorAt(1, hull.darker(200));
  painter.setPen(QPen(QColor(0, 0, 0, 160), std::max(0.6, length / 18.0)));
  painter.setBrush(metal);
  painter.drawPath(body);
  painter.setPen(Qt::NoPen);
  painter.setBrush(engine.lighter(150));
  painter.drawEllipse(QPointF(-length * 0.2, 0), length * 0.06, length * 0.06);
  painter.restore();
}

void DrawGlow(QPainter& painter, QPointF at, double radius, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(at, radius);
  glow.setColorAt(0, colour);
  QColor edge = colour;
  edge.setAlpha(0);
  glow.setColorAt(1, edge);
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(at, radius, radius);
  painter.restore();
}

}  // namespace quorvane::art
