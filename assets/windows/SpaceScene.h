#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace quorvane::art {

// A large shaded planet for illustrations.
struct BigPlanet {
  QPointF centre;
  double radius;
  QColor low, high;   // the surface's two main colours
  QColor atmosphere;  // the rim glow
  std::uint32_t seed;
  bool banded = false;  // gas giant bands rather than continents
  double ringTilt = 0;  // 0: no ring; else the ring's height over its width
};

// Draws the planet lit from the upper right, with its ring when it has one.
void DrawBigPlanet(QImage& image, const BigPlanet& planet);

// A small arrow-shaped ship with an engine glow, pointing along `heading` (radians, 0 = right).
void DrawShip(QPainter& painter, QPointF at, double length, double heading, const QColor& hull,
              const QColor& engine);

// A soft round glow.
void DrawGlow(QPainter& painter, QPointF at, double radius, const QColor& colour);

}  // namespace quorvane::art
