#include "SpaceArt.h"

#include <cmath>
#include <vector>

#include "ArtMath.h"
#include "rules/BoardGeometry.h"

namespace quorvane::art {

namespace {

const Colour kSpace = FromRgb(5, 6, 14);
const Colour kGrid = FromRgb(11, 15, 30);

// The nebula glow at a board position, kept faint so an erased cell still looks like the board.
Colour Nebula(double x, double y) {
  const double cloud = Fractal3(x / 170.0, y / 170.0, 0.5, 11u, 5);
  const double hue = Fractal3(x / 260.0, y / 260.0, 3.5, 23u, 3);
  const double strength = SmoothStep(0.42, 0.78, cloud) * 0.09;
  const Colour tint = Mix(FromRgb(150, 50, 190), FromRgb(30, 120, 170), SmoothStep(0.35, 0.65, hue));
  return tint * strength;
}

// Adds a star as a small soft disc, so stars off the pixel grid look the same size.
// Position and spread are in the picture's own pixels, drawn at `scale`.
void AddStar(std::vector<Colour>& pixels, int width, int height, double cx, double cy, Colour light,
             double spread, int scale) {
  cx *= scale;
  cy *= scale;
  spread *= scale;
  const int reach = static_cast<int>(std::ceil(spread * 3));
  for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
    for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double weight = std::exp(-(dx * dx + dy * dy) / (2 * spread * spread));
      pixels[y * width + x] = pixels[y * width + x] + light * weight;
    }
}

Colour StarColour(ArtRandom& random) {
  const double pick = random.Next();
  if (pick < 0.2) return FromRgb(170, 190, 255);
  if (pick < 0.32) return FromRgb(255, 220, 170);
  if (pick < 0.38) return FromRgb(255, 180, 160);
  return FromRgb(235, 235, 245);
}

QImage ToImage(const std::vector<Colour>& pixels, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, ToRgb(pixels[y * width + x]));
  return image;
}

// The board's space on average, so an empty cell matches the board around it.
Colour AverageSpace() {
  Colour sum;
  int count = 0;
  for (int y = 0; y < kBoardHeight; y += 8)
    for (int x = 0; x < kBoardWidth; x += 8, ++count) sum = sum + Nebula(x, y);
  return kSpace + sum * (1.0 / count);
}

}  // namespace

QImage DrawEmptyCell(int scale) {
  const int side = kSpriteSize * scale;
  std::vector<Colour> pixels(side * side, AverageSpace());
  // A few dim stars, away from the middle where planets stand.
  AddStar(pixels, side, side, 3.3, 12.6, FromRgb(60, 64, 80), 0.45, scale);
  AddStar(pixels, side, side, 24.6, 21.4, FromRgb(70, 66, 58), 0.45, scale);
  AddStar(pixels, side, side, 19.2, 2.7, FromRgb(45, 50, 70), 0.4, scale);
  return ToImage(pixels, side, side);
}

QImage DrawDesk(int scale) {
  const int width = kBoardWidth * scale, height = kBoardHeight * scale;
  std::vector<Colour> pixels(width * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[y * width + x] = kSpace + Nebula(PixelAt(x, scale), PixelAt(y, scale));

  ArtRandom random(20261220u);
  for (int i = 0; i < 1500; ++i) {
    const double x = random.Between(0, kBoardWidth), y = random.Between(0, kBoardHeight);
    const double brightness = 0.08 + 0.5 * std::pow(random.Next(), 4.0);
    AddStar(pixels, width, height, x, y, StarColour(random) * brightness, 0.42, scale);
  }
  // A few bright stars with a faint glow around them.
  for (int i = 0; i < 24; ++i) {
    const double x = random.Between(0, kBoardWidth), y = random.Between(0, kBoardHeight);
    const Colour light = StarColour(random);
    AddStar(pixels, width, height, x, y, light * 0.7, 0.5, scale);
    AddStar(pixels, width, height, x, y, light * 0.05, 2.2, scale);
  }

  // The grid runs through the gaps between the cells' sprites.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // At a larger scale the line is as many pixels wide.
      const bool onColumnLine = x / scale % kCellPitch == 0, onRowLine = y / scale % kCellPitch == 0;
      const bool onLine = onColumnLine || onRowLine;
      const bool crossing = onColumnLine && onRowLine;
      if (onLine) pixels[y * width + x] = pixels[y * width + x] + kGrid * (crossing ? 1.6 : 1.0);
    }
  return ToImage(pixels, width, height);
}

}  // namespace quorvane::art
