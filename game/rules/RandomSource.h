#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace quorvane {

// The one source of randomness of the game: uniform numbers R in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Next() = 0;
};

// floor(R * n + k), the integer draw every rule uses.
int DrawInt(RandomSource& random, int n, int k);

// Seeded once; never re-seeded, so that battles in the same second still differ.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

// Gives the listed numbers in order, starting again from the first after the last.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> numbers);
  double Next() override;
  std::size_t Drawn() const { return drawn_; }

 private:
  std::vector<double> numbers_;
  std::size_t drawn_ = 0;
};

}  // namespace quorvane
