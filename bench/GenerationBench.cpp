#include <benchmark/benchmark.h>

#include <memory>

#include "rules/NewGame.h"
#include "rules/ResetGame.h"
#include "rules/SilentViews.h"

namespace quorvane::bench {
namespace {

// A whole new game of 200 planets with five opponents: reset, names, placement.
void BM_NewGame200Planets(benchmark::State& run) {
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random(7);
  Game game{*state, board, view, random};
  for (auto _ : run) {
    ApplyStartTable(*state, 3, 5);
    state->Difficulty = 3;
    state->PlanetCount = 200;
    ResetGame(game);
    benchmark::DoNotOptimize(state->Planets[1].Name.data());
  }
}
BENCHMARK(BM_NewGame200Planets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane::bench
