#include "RandomSource.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace quorvane {

int DrawInt(RandomSource& random, int n, int k) {
  return static_cast<int>(std::floor(random.Next() * n + k));
}

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

double SeededRandom::Next() {
  // The top 53 bits give every double of [0, 1) on the 2^-53 grid, the same on every platform.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

ScriptedRandom::ScriptedRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {
  if (numbers_.empty()) throw std::invalid_argument("a scripted random source needs numbers");
  for (double r : numbers_) {
    // Every draw relies on R < 1: floor(R * n + 1) must stay a valid position.
    if (!(r >= 0.0 && r < 1.0)) throw std::invalid_argument("scripted random numbers lie in [0, 1)");
  }
}

double ScriptedRandom::Next() {
  return numbers_[drawn_++ % numbers_.size()];
}

}  // namespace quorvane
