#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "rules/GameState.h"

namespace quorvane::sim {

struct BalanceSettings {
  int games = 1;
  int turns = 500;
  std::uint64_t seed = 1;
  int jobs = 1;
  bool keepPlanets = false;  // keep every side's planets after each turn (for the chart)
};

using PlanetCounts = std::array<std::int16_t, kSideCount>;

// One game of a balance run. Turns count from the start of the run (turn 0 is the map as loaded).
struct GameRecord {
  std::optional<int> endTurn;  // when only one side was left holding planets
  std::optional<Side> winner;  // that side
  // For each side that held a planet at the start: when it first held none.
  std::array<std::optional<int>, kSideCount> eliminated{};
  PlanetCounts start{};  // every side's planets at turn 0
  // With keepPlanets: every side's planets after each turn, from turn 0 to the end.
  std::vector<PlanetCounts> planets;
};

// SplitMix64's mixing step.
std::uint64_t SplitMix64(std::uint64_t x);

// The seed of game `index` of a run: SplitMix64(SplitMix64(seed) + index). Runs on neighbouring
// seeds share no game, as they would with seed + index.
std::uint64_t GameSeed(std::uint64_t seed, int index);

// Plays settings.games games from `start`, the player's side played by the computer, each on its
// own state, views and random source, settings.jobs at a time. Records are in game order, so they
// do not depend on the number of jobs.
std::vector<GameRecord> PlayBalanceGames(const GameState& start, const BalanceSettings& settings);

}  // namespace quorvane::sim
