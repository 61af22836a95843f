/*
 * Draws a glass panel in two passes: each device pixel gets a vertical gradient, cloud, scan line
 * and accent tint, then a painter adds a thin edge. The edge has to come second, because the first
 * pass overwrites the whole image.
 */
#include "PanelArt.h"

#include <QPainter>

#include "FrameArt.h"
#include "board/ArtMath.h"

namespace quorvane::art {

QImage DrawPanel(QSize size, const Palette& palette, std::uint32_t seed) {
  QImage image = OpaqueCanvas(size, Qt::black);
  const int scale = DrawingScale::Current();
  // The glass: the palette's face darkened, a shade lighter towards the bottom, with a faint cloud.
  const Colour top = FromRgb(palette.metalMid.red() * 3 / 4, palette.metalMid.green() * 3 / 4,
                             palette.metalMid.blue() * 3 / 4);
  const Colour bottom = FromRgb(palette.metalMid.red(), palette.metalMid.green(), palette.metalMid.blue());
  const Colour tint = FromRgb(palette.accent.red(), palette.accent.green(), palette.accent.blue());
  const double height = std::max(1, size.height() - 1);
  // At scale 2, device rows 0 and 1 are both panel row 0 and rows 6 and 7 are panel row 3, so a
  // scan line thickens with the scale.
  for (int deviceY = 0; deviceY < image.height(); ++deviceY)
    for (int deviceX = 0; deviceX < image.width(); ++deviceX) {
      const double x = PixelAt(deviceX, scale), y = PixelAt(deviceY, scale);
      const double cloud = Fractal3(x / 60.0, y / 60.0, 0.7, seed, 3) - 0.5;
      Colour c = Mix(top, bottom, y / height) * (1.0 + 0.12 * cloud);
      // The scan lines are whole pixels of the panel, at every scale.
      if (size.height() > 20 && deviceY / scale % 3 == 0) c = c * 0.94;
      // Adding 0.5 undoes the centring of cloud. The tint comes after the scan line, which
      // therefore does not dim it.
      c = c + tint * (0.03 * SmoothStep(0.2, 0.8, cloud + 0.5));
      image.setPixel(deviceX, deviceY, ToRgb(c));
    }
  QPainter painter(&image);
  QColor light = palette.metalLight;
  light.setAlpha(70);
  painter.setPen(light);
  painter.drawLine(0, 0, size.width() - 1, 0);
  painter.drawLine(0, 0, 0, size.height() - 1);
  painter.setPen(QColor(0, 0, 0, 90));
  // The dark lines start at 1, leaving the corners they share with the light lines untouched.
  painter.drawLine(1, size.height() - 1, size.width() - 1, size.height() - 1);
  painter.drawLine(size.width() - 1, 1, size.width() - 1, size.height() - 1);
  painter.end();
  return image;
}

}  // namespace quorvane::art
