#include "MarkerArt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ArtMath.h"
#include "board/BoardPictures.h"
#include "rules/BoardGeometry.h"

namespace quorvane::art {

namespace {

constexpr double kCentre = kSpriteSize / 2.0;
constexpr double kRingRadius = 11.6;
constexpr double kRingHalfWidth = 1.25;

// The side colours by overlay index: independents, player, opponents 1 to 5.
const std::array<QRgb, 7> kOverlayColours = {
    qRgb(224, 214, 182), qRgb(128, 128, 255), qRgb(255, 0, 0),     qRgb(255, 255, 192),
    qRgb(255, 192, 255), qRgb(0, 200, 255),   qRgb(152, 196, 124),
};
constexpr int kIndependentsOverlay = 0;

// The label's letter line and number line are drawn down the sprite's left side; the ring keeps out
// of that side (with a pixel to spare) so the label stays readable.
// Pixels are device pixels of a picture drawn at `scale`; the label's side is whole sprite pixels.
bool InLabel(int x, int y, int scale) {
  x /= scale;
  y /= scale;
  return (x <= 13 && y <= 10) || (x <= 12 && y >= 18) || x <= 7;
}

// Distance of a pixel's middle from the ring's centre line, in sprite pixels.
double RingOffset(int x, int y, int scale) {
  const double dx = PixelAt(x, scale) + 0.5 - kCentre, dy = PixelAt(y, scale) + 0.5 - kCentre;
  return std::abs(std::sqrt(dx * dx + dy * dy) - kRingRadius);
}

bool OnRing(int x, int y, int scale) {
  return RingOffset(x, y, scale) <= kRingHalfWidth && !InLabel(x, y, scale);
}

constexpr double kBadgeX = 22.5, kBadgeY = 5.0, kBadgeRadius = 5.0;

bool OnBadge(int x, int y, int scale) {
  const double dx = PixelAt(x, scale) + 0.5 - kBadgeX, dy = PixelAt(y, scale) + 0.5 - kBadgeY;
  return dx * dx + dy * dy <= kBadgeRadius * kBadgeRadius;
}

template <typename Shows>
QImage MaskOf(Shows shows, int scale) {
  const int side = kSpriteSize * scale;
  QImage mask(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      mask.setPixel(x, y, shows(x, y, scale) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return mask;
}

// Painters on it draw in sprite pixels.
QImage Black(int scale) {
  QImage image(kSpriteSize * scale, kSpriteSize * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(qRgb(0, 0, 0));
  return image;
}

Colour FromQRgb(QRgb rgb) {
  return FromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace

QImage DrawOwnerMask(int scale) {
  return MaskOf(OnRing, scale);
}

QImage DrawOwnerOverlay(int index, int scale) {
  const Colour colour = FromQRgb(kOverlayColours[static_cast<std::size_t>(index)]);
  QImage overlay = Black(scale);
  for (int y = 0; y < overlay.height(); ++y)
    for (int x = 0; x < overlay.width(); ++x) {
      if (!OnRing(x, y, scale)) continue;
      // Bright along the middle of the ring, darker at its edges, lit a little from the upper right.
      const double across = 1 - RingOffset(x, y, scale) / (kRingHalfWidth + 0.6);
      const double angle = std::atan2(PixelAt(y, scale) + 0.5 - kCentre, PixelAt(x, scale) + 0.5 - kCentre);
      double light = 0.55 + 0.45 * across + 0.12 * std::cos(angle + std::numbers::pi / 4);
      if (index == kIndependentsOverlay) {
        const int dash =
            static_cast<int>(std::floor((angle + std::numbers::pi) / (2 * std::numbers::pi) * 24));
        if (dash % 2 == 1) light *= 0.35;
      }
      overlay.setPixel(x, y, ToRgb(colour * std::min(light, 1.0)));
    }
  return overlay;
}

QImage DrawEventMask(int scale) {
  return MaskOf(OnBadge, scale);
}

QImage DrawEventIcon(int index, int scale) {
  static const std::array<QColor, 3> kBadgeColours = {QColor(40, 170, 70), QColor(200, 36, 36),
                                                      QColor(230, 176, 30)};
  QImage icon = Black(scale);
  {
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kBadgeX, kBadgeY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 12, 22));
    painter.drawEllipse(centre, kBadgeRadius, kBadgeRadius);
    const QColor base = kBadgeColours[static_cast<std::size_t>(index)];
    QRadialGradient shade(centre + QPointF(1.2, -1.2), kBadgeRadius);
    shade.setColorAt(0, base.lighter(135));
    shade.setColorAt(1, base.darker(130));
    painter.setBrush(shade);
    painter.drawEllipse(centre, kBadgeRadius - 0.9, kBadgeRadius - 0.9);

    QPen pen(QColor(255, 255, 255), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (index == 0) {  // ships built: a plus
      painter.drawLine(centre + QPointF(-2.2, 0), centre + QPointF(2.2, 0));
      painter.drawLine(centre + QPointF(0, -2.2), centre + QPointF(0, 2.2));
    } else if (index == 1) {  // battle lost: a cross
      painter.drawLine(centre + QPointF(-1.7, -1.7), centre + QPointF(1.7, 1.7));
      painter.drawLine(centre + QPointF(-1.7, 1.7), centre + QPointF(1.7, -1.7));
    } else {  // battle won: a star
      QPainterPath star;
      for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 3.2 : 1.35;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(r * std::cos(a), r * std::sin(a) + 0.3);
        if (i == 0)
          star.moveTo(point);
        else
          star.lineTo(point);
      }
      star.closeSubpath();
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 240));
      painter.drawPath(star);
    }
  }
  // Outside the badge the icon must leave the picture below untouched.
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (!OnBadge(x, y, scale)) icon.setPixel(x, y, qRgb(0, 0, 0));
  return icon;
}

QImage DrawRouteMark(int frame, const QImage& space) {
  const int scale = std::max(1, space.width() / kSpriteSize);
  QImage mark =
      space.copy(0, 0, kSpriteSize * scale, kSpriteSize * scale).convertToFormat(QImage::Format_RGB32);
  mark.setDevicePixelRatio(scale);
  const double phase = frame / static_cast<double>(kRouteFrames);
  const double pulse = 0.5 + 0.5 * std::cos(2 * std::numbers::pi * phase);
  const QPointF centre(kCentre, kCentre);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  // A soft glow and a dot that swell and fade once a cycle.
  QRadialGradient glow(centre, 5.5);
  glow.setColorAt(0, QColor(120, 150, 255, static_cast<int>(50 + 90 * pulse)));
  glow.setColorAt(1, QColor(120, 150, 255, 0));
  painter.setBrush(glow);
  painter.drawEllipse(centre, 5.5, 5.5);
  painter.setBrush(QColor(190, 205, 255));
  const double dot = 1.3 + 0.8 * pulse;
  painter.drawEllipse(centre, dot, dot);

  // Four beads circling the dot; a quarter turn per cycle looks the same, so the loop is seamless.
  const double turn = phase * std::numbers::pi / 2;
  painter.setBrush(QColor(128, 128, 255));
  for (int i = 0; i < 4; ++i) {
    const double a = turn + i * std::numbers::pi / 2;
    painter.drawEllipse(centre + QPointF(6.0 * std::cos(a), 6.0 * std::sin(a)), 1.1, 1.1);
  }
  return mark;
}

}  // namespace quorvane::art
