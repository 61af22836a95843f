#pragma once

#include <QImage>
#include <cstdint>

namespace quorvane::art {

// A colour in linear 0..1 channels, so shading and blending can be summed before rounding.
struct Colour {
  double r = 0, g = 0, b = 0;
};

inline Colour operator+(Colour a, Colour b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Colour operator*(Colour a, double k) {
  return {a.r * k, a.g * k, a.b * k};
}
Colour Mix(Colour a, Colour b, double t);
Colour FromRgb(int r, int g, int b);
QRgb ToRgb(Colour c);

double Clamp01(double v);

// Pictures are drawn at a whole scale of their size in pixels (1, or 2 for screens of twice the
// density). A device pixel's position in the picture's own pixels: at scale 1 the pixel itself.
inline double PixelAt(int devicePixel, int scale) {
  return (devicePixel + 0.5) / scale - 0.5;
}
double SmoothStep(double edge0, double edge1, double v);

// Value noise in three dimensions: smooth, repeatable for the same seed, about 0..1.
double Noise3(double x, double y, double z, std::uint32_t seed);
// Several octaves of Noise3, each twice as fine and half as strong.
double Fractal3(double x, double y, double z, std::uint32_t seed, int octaves);

// A small repeatable generator for placing stars and craters.
class ArtRandom {
 public:
  explicit ArtRandom(std::uint32_t seed) : state_((seed * 2654435761u) | 1u) {}
  // Uniform in [0, 1).
  double Next();
  double Between(double low, double high) { return low + (high - low) * Next(); }

 private:
  std::uint32_t state_;
};

}  // namespace quorvane::art
