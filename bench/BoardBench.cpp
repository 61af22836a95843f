#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardPainter.h"
#include "rules/NewGame.h"
#include "rules/SilentViews.h"

namespace quorvane::bench {
namespace {

// Redrawing a full board of 550 planets as a loaded game does, and showing it.
void BM_DrawAllPlanets550(benchmark::State& run) {
  auto state = std::make_unique<GameState>();
  BoardPainter painter(*state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR)));
  SilentView view;
  SeededRandom random(3);
  Game game{*state, painter, view, random};
  ApplyStartTable(*state, 2, 5);
  state->PlanetCount = 550;
  SetupBoard(game);
  PlacePlanets(game);
  for (auto _ : run) {
    painter.DrawAllPlanets();
    benchmark::DoNotOptimize(painter.VisibleBoard().constBits());
  }
}
BENCHMARK(BM_DrawAllPlanets550)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench
