#include "PlanetArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ArtMath.h"
#include "rules/BoardGeometry.h"

namespace quorvane::art {

namespace {

enum class Surface { Cratered, Desert, Terran, Ice, Lava, Banded, Haze };

struct Look {
  Surface surface;
  Colour a, b, c;  // the surface's palette, from its most common colour on
  double radius;
  std::uint32_t seed;
  double tilt;        // radians the poles lean, clockwise on screen
  double detail;      // how fine the surface noise is
  double level;       // sea level, band count or crater count, by surface
  Colour atmosphere;  // rim glow
  double haze;        // 0 airless .. 1 thick
  bool caps = false;  // white polar caps
  bool spot = false;  // a storm oval
  bool ring = false;
};

Colour C(int r, int g, int b) {
  return FromRgb(r, g, b);
}

const std::array<Look, 20> kLooks = {{
    // 0 grey rock, heavily cratered
    {Surface::Cratered, C(150, 136, 122), C(196, 184, 166), C(66, 58, 52), 7.8, 1, 0.2, 2.6, 9, {}, 0},
    // 1 pale blue-grey moon with wide bright craters
    {Surface::Cratered, C(176, 184, 196), C(214, 220, 228), C(84, 92, 116), 7.0, 2, -0.3, 2.0, 7, {}, 0},
    // 2 red desert with dark plains and polar caps
    {Surface::Desert, C(190, 82, 46), C(120, 48, 30), C(226, 140, 96), 8.2, 3, 0.35, 2.0, 0.5,
     C(255, 150, 120), 0.25, true},
    // 3 golden sand desert with dunes
    {Surface::Desert, C(222, 182, 104), C(176, 128, 66), C(246, 222, 160), 8.6, 4, -0.2, 1.6, 0.6,
     C(255, 220, 160), 0.3},
    // 4 oceans, continents, clouds
    {Surface::Terran, C(24, 70, 160), C(70, 140, 60), C(160, 140, 90), 9.2, 5, 0.4, 1.6, 0.52,
     C(110, 170, 255), 0.7, true},
    // 5 ocean world with a few islands and swirling clouds
    {Surface::Terran, C(16, 100, 170), C(210, 200, 140), C(80, 150, 90), 8.6, 6, -0.25, 2.0, 0.66,
     C(120, 210, 255), 0.75},
    // 6 jungle world with shallow teal seas
    {Surface::Terran, C(30, 130, 130), C(40, 120, 40), C(90, 160, 50), 8.8, 7, 0.1, 1.9, 0.36,
     C(150, 230, 170), 0.5},
    // 7 cracked white ice
    {Surface::Ice, C(226, 236, 246), C(170, 200, 228), C(70, 110, 170), 8.0, 8, 0.3, 2.2, 0, C(200, 230, 255),
     0.35},
    // 8 rose crystal ice with polar caps
    {Surface::Ice, C(230, 186, 220), C(190, 130, 190), C(110, 50, 130), 8.6, 9, -0.4, 1.7, 0,
     C(255, 190, 240), 0.4, true},
    // 9 lava: black crust split by glowing cracks
    {Surface::Lava, C(40, 30, 30), C(255, 90, 10), C(255, 220, 80), 8.2, 10, 0.2, 2.4, 0, C(255, 120, 40),
     0.3},
    // 10 alien world: purple seas, orange land
    {Surface::Terran, C(80, 34, 130), C(200, 110, 50), C(230, 170, 80), 8.8, 11, -0.15, 1.8, 0.5,
     C(220, 140, 255), 0.6},
    // 11 banded gas giant with a red storm
    {Surface::Banded, C(214, 176, 130), C(160, 104, 64), C(244, 228, 200), 9.3, 12, 0.15, 1.2, 6.0,
     C(255, 220, 180), 0.3, false, true},
    // 12 blue ice giant, faint bands and a dark storm
    {Surface::Banded, C(70, 120, 220), C(46, 84, 180), C(140, 180, 250), 9.2, 13, -0.2, 1.0, 4.0,
     C(150, 190, 255), 0.55, false, true},
    // 13 pale gold ringed giant
    {Surface::Banded, C(222, 200, 150), C(190, 160, 110), C(240, 226, 190), 6.0, 14, -0.35, 1.0, 5.0,
     C(255, 240, 200), 0.2, false, false, true},
    // 14 cyan ringed giant
    {Surface::Banded, C(140, 200, 210), C(100, 160, 180), C(190, 230, 236), 5.9, 15, 0.45, 1.0, 3.0,
     C(190, 240, 255), 0.3, false, false, true},
    // 15 toxic yellow-green haze
    {Surface::Haze, C(170, 190, 40), C(110, 140, 20), C(220, 230, 110), 8.6, 16, 0.25, 1.4, 3.0,
     C(200, 255, 80), 0.8},
    // 16 violet gas giant
    {Surface::Banded, C(150, 80, 190), C(96, 44, 140), C(210, 150, 230), 9.3, 17, 0.3, 1.3, 7.0,
     C(220, 160, 255), 0.35},
    // 17 emerald gas giant
    {Surface::Banded, C(60, 170, 120), C(30, 110, 80), C(150, 220, 170), 9.0, 18, -0.3, 1.1, 5.0,
     C(150, 255, 200), 0.35},
    // 18 sulphur moon: yellow with dark volcanic spots
    {Surface::Cratered, C(226, 200, 80), C(240, 230, 150), C(120, 70, 30), 7.4, 19, 0.1, 1.8, 8, {}, 0},
    // 19 orange hazy world
    {Surface::Haze, C(220, 130, 50), C(170, 90, 30), C(250, 180, 100), 8.4, 20, -0.1, 1.2, 2.0,
     C(255, 170, 90), 0.9},
}};

struct Vec3 {
  double x, y, z;
};

double Dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalised(Vec3 v) {
  const double length = std::sqrt(Dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

const Vec3 kLight = Normalised({0.62, -0.5, 0.6});  // from the upper right, towards the viewer
constexpr double kCentre = kSpriteSize / 2.0;

double Ridge(double noise) {
  return 1.0 - std::abs(2.0 * noise - 1.0);
}

struct Shade {
  Colour albedo;
  Colour glow;         // light of its own, seen on the night side too
  double shine = 0.0;  // strength of the sun's reflection
};

// Craters are placed on the face turned to the viewer (`facing` is the point's normal in view
// space), since only that face is ever seen.
Colour CraterField(const Look& look, Vec3 facing, Colour base) {
  ArtRandom random(look.seed * 7919u);
  const int count = static_cast<int>(look.level);
  for (int i = 0; i < count; ++i) {
    const double z = random.Between(0.15, 1), angle = random.Between(0, 2 * std::numbers::pi);
    const double s = std::sqrt(1 - z * z);
    const Vec3 centre{s * std::cos(angle), s * std::sin(angle), z};
    const double size = random.Between(0.15, 0.42);
    const double d = std::acos(std::clamp(Dot(facing, centre), -1.0, 1.0)) / size;
    if (d < 1.0) base = Mix(base, look.c, 0.8 * (1 - d * d));
    base = Mix(base, look.b, 0.8 * SmoothStep(0.75, 0.95, d) * (1 - SmoothStep(1.0, 1.25, d)));
  }
  return base;
}

// The surface at `p`, a point of the unit sphere in the planet's own frame; `normal` is the same
// point in view space.
Shade SurfaceAt(const Look& look, Vec3 p, Vec3 normal) {
  const double f = look.detail;
  const double n = Fractal3(p.x * f, p.y * f, p.z * f, look.seed, 5);
  switch (look.surface) {
    case Surface::Cratered: {
      return {CraterField(look, normal, Mix(look.a, look.b, SmoothStep(0.3, 0.75, n))), {}};
    }
    case Surface::Desert: {
      const double lon = std::atan2(p.x, p.z);
      const double dunes = 0.5 + 0.5 * std::sin(lon * 9 + p.y * 5 + n * 7);
      Colour ground = Mix(look.a, look.c, 0.35 * dunes);
      ground = Mix(ground, look.b, SmoothStep(look.level - 0.05, look.level + 0.15, n));
      return {ground, {}};
    }
    case Surface::Terran: {
      const double land = SmoothStep(look.level, look.level + 0.03, n);
      const double green = Fractal3(p.x * 3, p.y * 3, p.z * 3, look.seed + 5u, 3);
      Colour ground = Mix(look.b, look.c, SmoothStep(0.4, 0.65, green));
      Colour sea = Mix(look.a * 0.8, look.a, SmoothStep(look.level - 0.2, look.level, n));
      Colour colour = Mix(sea, ground, land);
      const double cloud =
          SmoothStep(0.55, 0.72, Fractal3(p.x * 2.2 + 9, p.y * 4.5, p.z * 2.2, look.seed + 9u, 4));
      colour = Mix(colour, C(245, 248, 255), cloud * 0.85);
      return {colour, {}, 0.5 * (1 - land) * (1 - cloud)};
    }
    case Surface::Ice: {
      const double crack = Ridge(Noise3(p.x * 4.5, p.y * 4.5, p.z * 4.5, look.seed + 3u));
      Colour colour = Mix(look.a, look.b, SmoothStep(0.35, 0.7, n));
      colour = Mix(colour, look.c, 0.8 * SmoothStep(0.88, 0.97, crack));
      return {colour, {}, 0.25};
    }
    case Surface::Lava: {
      const double crack = Ridge(Fractal3(p.x * f, p.y * f, p.z * f, look.seed + 1u, 3));
      const double hot = SmoothStep(0.8, 0.95, crack);
      const Colour glow = Mix(look.b, look.c, SmoothStep(0.9, 1.0, crack)) * hot;
      return {Mix(look.a, look.a * 1.8, n) * (1 - hot), glow * 0.9};
    }
    case Surface::Banded:
    case Surface::Haze: {
      const double swirl = look.surface == Surface::Haze ? 1.4 : 0.45;
      const double t = p.y * look.level + swirl * (n - 0.5) * 3;
      const double band = 0.5 + 0.5 * std::sin(t * std::numbers::pi);
      const double fine = Fractal3(p.x * 6, p.y * 14, p.z * 6, look.seed + 2u, 3);
      Colour colour = Mix(look.b, look.a, band);
      colour = Mix(colour, look.c, 0.5 * SmoothStep(0.55, 0.8, fine) * band);
      if (look.spot) {
        const double dx = (std::atan2(p.x, p.z) - 0.35) * 2.4, dy = (p.y - 0.3) * 5.0;
        const double oval = dx * dx + dy * dy;
        colour = Mix(colour, look.c * 0.5 + look.b * 0.8, 0.9 * (1 - SmoothStep(0.6, 1.0, oval)));
      }
      return {colour, {}};
    }
  }
  return {};
}

// The colour the planet shows at a point of its disc, as (dx, dy) from the centre in radii.
Colour SphereColour(const Look& look, double dx, double dy) {
  const double dz = std::sqrt(std::max(0.0, 1 - dx * dx - dy * dy));
  const Vec3 normal{dx, dy, dz};
  // The surface turns with the tilt of the poles; the seed turns each planet to its own face.
  const double ct = std::cos(look.tilt), st = std::sin(look.tilt);
  const double spin = look.seed * 1.7;
  const double sx = ct * dx + st * dy, sy = -st * dx + ct * dy;
  const Vec3 p{sx * std::cos(spin) + dz * std::sin(spin), sy, -sx * std::sin(spin) + dz * std::cos(spin)};

  Shade shade = SurfaceAt(look, p, normal);
  if (look.caps) shade.albedo = Mix(shade.albedo, C(240, 246, 255), SmoothStep(0.8, 0.86, std::abs(p.y)));

  const double facing = Dot(normal, kLight);
  const double lit = SmoothStep(-0.12, 1.0, facing);
  Colour colour = shade.albedo * (0.03 + 1.1 * lit) + shade.glow;
  if (shade.shine > 0) {
    const Vec3 half = Normalised({kLight.x, kLight.y, kLight.z + 1});
    colour = colour + C(255, 250, 235) * (shade.shine * std::pow(std::max(0.0, Dot(normal, half)), 40));
  }
  const double rim = std::pow(1 - dz, 2.5) * look.haze;
  return colour + look.atmosphere * (rim * SmoothStep(-0.3, 0.6, facing) * 0.8);
}

constexpr double kRingTilt = 0.28;  // how open the ring looks: minor over major axis

// The ring's colour and cover at a point, as (u, v) along and across the ring's long axis in pixels.
bool RingAt(const Look& look, double u, double v, Colour& colour) {
  const double r = std::sqrt(u * u + (v / kRingTilt) * (v / kRingTilt)) / look.radius;
  if (r < 1.3 || r > 1.72) return false;
  const double bands = 0.6 + 0.4 * std::sin(r * 38);
  colour = Mix(look.c, look.b, SmoothStep(1.45, 1.6, r)) * (0.8 * bands);
  return true;
}

Colour SampleAt(const Look& look, double x, double y, Colour behind) {
  const double ox = x - kCentre, oy = y - kCentre;
  const double ct = std::cos(look.tilt), st = std::sin(look.tilt);
  const double u = ct * ox + st * oy, v = -st * ox + ct * oy;
  Colour ringColour;
  const bool ring = look.ring && RingAt(look, u, v, ringColour);
  const double d = std::sqrt(ox * ox + oy * oy) / look.radius;
  if (ring && v > 0) return ringColour;  // the near half of the ring passes before the planet
  if (d <= 1.0) return SphereColour(look, ox / look.radius, oy / look.radius);
  if (ring) return ringColour;
  // A thin glow of air just outside the disc, brightest on the day side.
  const double facing = (ox * kLight.x + oy * kLight.y) / (d * look.radius);
  const double halo = look.haze * std::pow(std::max(0.0, 1 - (d - 1) * look.radius / 1.4), 2);
  return behind + look.atmosphere * (halo * 0.45 * SmoothStep(-0.4, 0.8, facing));
}

Colour FromQRgb(QRgb rgb) {
  return FromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace

QImage DrawPlanet(int index, const QImage& space) {
  const Look& look = kLooks[static_cast<std::size_t>(index)];
  const int scale = std::max(1, space.width() / kSpriteSize);
  const int side = kSpriteSize * scale;
  QImage sprite = space.copy(0, 0, side, side).convertToFormat(QImage::Format_RGB32);
  constexpr int kSamples = 4;  // per axis, to smooth the edge of the disc
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Colour behind = FromQRgb(sprite.pixel(x, y));
      Colour sum;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          sum = sum + SampleAt(look, (x + (sx + 0.5) / kSamples) / scale, (y + (sy + 0.5) / kSamples) / scale,
                               behind);
      sprite.setPixel(x, y, ToRgb(sum * (1.0 / (kSamples * kSamples))));
    }
  return sprite;
}

}  // namespace quorvane::art
