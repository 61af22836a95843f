#include "Balance.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "rules/SilentViews.h"
#include "rules/Statistics.h"
#include "turn/Turn.h"

namespace quorvane::sim {

namespace {

// The one side that still holds planets, if only one does.
std::optional<Side> LastSide(const PlanetCounts& planets) {
  std::optional<Side> holder;
  for (Side side : kAllSides) {
    if (planets[OwnerCode(side)] == 0) continue;
    if (holder) return std::nullopt;
    holder = side;
  }
  return holder;
}

// Notes eliminations and the end of the game after the turn that left `now`.
void Judge(GameRecord& record, const PlanetCounts& now, int turn) {
  for (Side side : kAllSides) {
    const int code = OwnerCode(side);
    if (record.start[code] > 0 && now[code] == 0 && !record.eliminated[code]) record.eliminated[code] = turn;
  }
  if (const std::optional<Side> winner = LastSide(now)) {
    record.winner = winner;
    record.endTurn = turn;
  }
}

// Plays one game on `state`, the worker's own, which starts as a copy of `start`.
GameRecord PlayGame(GameState& state, const GameState& start, const BalanceSettings& settings,
                    std::uint64_t seed) {
  state = start;
  // The computer counts the fleets it sends for the player; a saved game may hold some already.
  state.PlayerFleetCount = static_cast<std::uint8_t>(
      std::min<long>(std::count_if(state.FleetsOf(Side::Player).begin(), state.FleetsOf(Side::Player).end(),
                                   [](const ShipMove& fleet) { return fleet.Active; }),
                     255));
  SilentBoard board;
  SilentView view;
  SeededRandom random(seed);
  Game game{state, board, view, random};

  GameRecord record;
  record.start = CountSides(state).planets;
  if (settings.keepPlanets) record.planets.push_back(record.start);
  Judge(record, record.start, 0);
  for (int turn = 1; turn <= settings.turns && !record.endTurn; ++turn) {
    RunTurn(game, PlayerTurn::Computer);
    const PlanetCounts now = CountSides(state).planets;
    if (settings.keepPlanets) record.planets.push_back(now);
    Judge(record, now, turn);
  }
  return record;
}

}  // namespace

std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
  x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
  return x ^ (x >> 31);
}

std::uint64_t GameSeed(std::uint64_t seed, int index) {
  return SplitMix64(SplitMix64(seed) + static_cast<std::uint64_t>(index));
}

std::vector<GameRecord> PlayBalanceGames(const GameState& start, const BalanceSettings& settings) {
  std::vector<GameRecord> records(static_cast<std::size_t>(settings.games));
  std::atomic<int> next{0};
  auto work = [&] {
    // Each worker owns everything its games change and shares only the start, which it reads.
    // One state a worker, refilled for each game: a fresh one would map and fault in megabytes.
    auto state = std::make_unique<GameState>();
    for (int i = next++; i < settings.games; i = next++) {
      records[static_cast<std::size_t>(i)] = PlayGame(*state, start, settings, GameSeed(settings.seed, i));
    }
  };
  const int jobs = std::max(1, std::min(settings.jobs, settings.games));
  std::vector<std::jthread> threads;
  for (int j = 1; j < jobs; ++j) threads.emplace_back(work);
  work();
  return records;
}

}  // namespace quorvane::sim
