/*
 * Builds the two application icons in layers: a rounded tile of space, a scene on it, and a metal
 * rim. Tile creates the picture and also hands back its outline, which WithOpaqueTile uses to clip
 * the scene and Rim to stroke the border. Measurements are fractions of the width, with minimum
 * pen widths for small icons, so a square size is expected.
 */
#include "IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "FrameArt.h"
#include "SpaceScene.h"

namespace quorvane::art {

namespace {

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// The tile: a rounded square of space with a metal rim, on a transparent ground.
QImage Tile(QSize size, const Palette& palette, std::uint32_t seed, QPainterPath& shape) {
  const double s = size.width();
  shape = QPainterPath();
  // At 64 pixels the tile is inset by about 2.6, with corners of radius 11.5.
  shape.addRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
  QImage space = OpaqueCanvas(size, Qt::black);
  // The star count follows the width, 32 for a 64 pixel icon, and the nebula is doubled so it
  // still shows at icon size.
  FillSpace(space, space.rect(), palette, seed, static_cast<int>(s * 0.5), 2.0);
  QImage image = ClearCanvas(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Space is filled on an opaque canvas and copied through the clip, which leaves the corners
  // transparent.
  painter.setClipPath(shape);
  painter.drawImage(0, 0, space);
  painter.end();
  return image;
}

void Rim(QImage& image, const QPainterPath& shape, const Palette& palette) {
  const double s = image.width();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient metal(0, 0, 0, s);
  metal.setColorAt(0, palette.metalLight.lighter(130));
  metal.setColorAt(0.5, palette.metalMid);
  metal.setColorAt(1, palette.metalDark);
  // The 1.5 minimum applies below 50 pixels, where three percent of the width would be too thin.
  painter.setPen(QPen(QBrush(metal), std::max(1.5, s * 0.03)));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shape);
  painter.setPen(QPen(WithAlpha(palette.accent, 160), std::max(0.8, s * 0.008)));
  // Scales the outline about the tile's centre; the rightmost translation is applied first. At 256
  // pixels the accent line lies about 5.3 inside the path, just past the inner edge of the rim at
  // 3.8.
  painter.drawPath(
      QTransform().translate(s * 0.5, s * 0.5).scale(0.955, 0.955).translate(-s * 0.5, -s * 0.5).map(shape));
}

// Planets drawn straight onto the transparent tile would blend into nothing at the edge: draw them
// on an opaque copy and clip it back into the tile.
void WithOpaqueTile(QImage& image, const QPainterPath& shape, const std::function<void(QImage&)>& draw) {
  // The transparent corners turn black in this format; clipping the copy below removes them again.
  // The callback must have finished its own painter when it returns, because the image is read
  // straight afterwards.
  QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  draw(opaque);
  QImage result = ClearCanvas(image.size());
  QPainter painter(&result);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(shape);
  painter.drawImage(0, 0, opaque);
  painter.end();
  // The caller's image is replaced as a whole, so whatever the callback drew outside the shape is
  // lost.
  image = result;
}

}  // namespace

QImage DrawGameIcon(QSize size, const Palette& palette) {
  QPainterPath shape;
  QImage image = Tile(size, palette, 55u, shape);
  const double s = size.width();
  WithOpaqueTile(image, shape, [&](QImage& opaque) {
    DrawBigPlanet(opaque, {QPointF(s * 0.47, s * 0.55), s * 0.25, QColor(150, 80, 190), QColor(230, 180, 140),
                           QColor(220, 160, 255), 31u, true, 0.3});
    // Opened after the planet is finished, so the image has no other painter; it closes when the
    // lambda ends.
    QPainter painter(&opaque);
    DrawShip(painter, QPointF(s * 0.76, s * 0.24), s * 0.16, -0.7, QColor(190, 200, 230),
             palette.accentSoft.lighter(140));
  });
  // The rim comes last to cover the clipped edge of the scene.
  Rim(image, shape, palette);
  return image;
}

QImage DrawEditorIcon(QSize size, const Palette& palette) {
  QPainterPath shape;
  QImage image = Tile(size, palette, 66u, shape);
  const double s = size.width();
  WithOpaqueTile(image, shape, [&](QImage& opaque) {
    QPainter painter(&opaque);
    painter.setRenderHint(QPainter::Antialiasing);
    // Five lines each way divide the tile into six cells, about 10.7 pixels wide at 64.
    for (int i = 1; i < 6; ++i) {
      painter.setPen(QPen(WithAlpha(palette.accent, 70), std::max(1.0, s / 128.0)));
      painter.drawLine(QPointF(s * i / 6.0, 0), QPointF(s * i / 6.0, s));
      painter.drawLine(QPointF(0, s * i / 6.0), QPointF(s, s * i / 6.0));
    }
    // Ended so the planet can be drawn into the image over the grid; the new painter below starts
    // from default settings.
    painter.end();
    DrawBigPlanet(opaque, {QPointF(s * 0.5, s * 0.5), s * 0.22, QColor(30, 130, 130), QColor(90, 160, 50),
                           QColor(150, 230, 200), 7u});
    painter.begin(&opaque);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.accent.lighter(120), std::max(1.2, s * 0.02), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.3, s * 0.3);
    // A stylus laying the planet down: a metal barrel pointing up and to the left at the marker.
    painter.translate(s * 0.71, s * 0.71);
    // The origin lies on the dashed ring at its lower right, since 0.5 + 0.3 * cos 45 is about
    // 0.71. After the turn, local x runs down and to the right, so the tip at 0 points up and
    // left.
    painter.rotate(45);
    const double w = s * 0.075, l = s * 0.17;
    QLinearGradient barrel(0, -w / 2, 0, w / 2);
    barrel.setColorAt(0, palette.metalLight.lighter(150));
    barrel.setColorAt(0.5, palette.metalMid);
    barrel.setColorAt(1, palette.metalDark);
    painter.setPen(QPen(palette.outline, std::max(0.8, s * 0.008)));
    painter.setBrush(barrel);
    // The barrel starts where the tip ends, at 1.2 w. At 64 pixels the tip is about 5.8 long and
    // the barrel 10.9, which keeps the stylus inside the tile.
    painter.drawRoundedRect(QRectF(w * 1.2, -w / 2, l, w), w * 0.3, w * 0.3);
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(w * 1.2, -w / 2);
    tip.lineTo(w * 1.2, w / 2);
    tip.closeSubpath();
    painter.setBrush(palette.accent.lighter(130));
    painter.drawPath(tip);
    painter.setBrush(palette.accent);
    // An accent band across the barrel, starting 72 percent of the way along it.
    painter.drawRect(QRectF(w * 1.2 + l * 0.72, -w / 2, l * 0.1, w));
  });
  Rim(image, shape, palette);
  return image;
}

}  // namespace quorvane::art
