/*
 * Colour arithmetic, value noise and a repeatable random generator for computing pictures.
 * Fractal3 sums octaves of Noise3, which blends LatticeValue hashes from the eight corners of a
 * unit cell. Only ArtRandom keeps state between calls, so the order of its draws decides what each
 * caller gets.
 */
#include "ArtMath.h"

#include <algorithm>
#include <cmath>

namespace quorvane::art {

Colour Mix(Colour a, Colour b, double t) {
  return a * (1.0 - t) + b * t;
}

Colour FromRgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

QRgb ToRgb(Colour c) {
  // Clamping comes before rounding because summed light can pass 1: 1.2 gives 255 and 0.5 gives
  // 128.
  auto channel = [](double v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0)); };
  return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

double Clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double v) {
  // The edges must differ, or this divides by zero.
  const double t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0 - 2.0 * t);
}

namespace {

double LatticeValue(int x, int y, int z, std::uint32_t seed) {
  std::uint32_t h = seed ^ 0x9e3779b9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
  h = (h << 17) | (h >> 15);
  h ^= static_cast<std::uint32_t>(z) * 0x27d4eb2fu;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return static_cast<double>(h) / 4294967296.0;
}

double Fade(double t) {
  return t * t * (3.0 - 2.0 * t);
}

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace

double Noise3(double x, double y, double z, std::uint32_t seed) {
  // Floor, unlike a plain cast, keeps offsets in 0..1 below zero: -0.25 lies in cell -1 at offset
  // 0.75.
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
  auto v = [&](int dx, int dy, int dz) { return LatticeValue(ix + dx, iy + dy, iz + dz, seed); };
  const double x00 = Lerp(v(0, 0, 0), v(1, 0, 0), tx), x10 = Lerp(v(0, 1, 0), v(1, 1, 0), tx);
  const double x01 = Lerp(v(0, 0, 1), v(1, 0, 1), tx), x11 = Lerp(v(0, 1, 1), v(1, 1, 1), tx);
  return Lerp(Lerp(x00, x10, ty), Lerp(x01, x11, ty), tz);
}

double Fractal3(double x, double y, double z, std::uint32_t seed, int octaves) {
  double sum = 0, weight = 0, amplitude = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * Noise3(x, y, z, seed + static_cast<std::uint32_t>(i) * 101u);
    weight += amplitude;
    amplitude *= 0.5;
    x *= 2.0;
    y *= 2.0;
    z *= 2.0;
  }
  // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range of Noise3; octaves
  // must be at least 1.
  return sum / weight;
}

// The constructor sets the lowest bit because a zero state would stay zero for good.
double ArtRandom::Next() {
  // xorshift32: tiny and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 4294967296.0;
}

}  // namespace quorvane::art
