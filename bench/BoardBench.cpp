#include <benchmark/benchmark.h>

#include <QPainter>
#include <memory>

#include "SideBySide.h"
#include "board/BoardPainter.h"
#include "rules/NewGame.h"
#include "rules/SilentViews.h"

namespace quorvane::bench {
namespace {

// A board of 550 planets as a loaded game has it, drawn with the pictures of a ratio.
struct FullBoard {
  explicit FullBoard(int ratio)
      : painter(*state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR), ratio)) {
    SilentView view;
    SeededRandom random(3);
    Game game{*state, painter, view, random};
    ApplyStartTable(*state, 2, 5);
    state->PlanetCount = 550;
    SetupBoard(game);
    PlacePlanets(game);
  }
  void Draw() {
    painter.DrawAllPlanets();
    benchmark::DoNotOptimize(painter.VisibleBoard().constBits());
  }
  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  BoardPainter painter;
};

// Redrawing a full board of 550 planets as a loaded game does, and showing it.
void BM_DrawAllPlanets550(benchmark::State& run) {
  FullBoard board(1);
  for (auto _ : run) board.Draw();
}
BENCHMARK(BM_DrawAllPlanets550)->Unit(benchmark::kMillisecond);

// The same with the 2x pictures, for a screen of twice the density: four times the pixels. Aim: at
// most 4.5 times the 1x draw; both medians are printed beside the benchmark's own figure.
void BM_DrawAllPlanets550AtRatio2(benchmark::State& run) {
  FullBoard laidOut(1);
  FullBoard board(2);
  for (auto _ : run) board.Draw();
  const double laidOutMs = MedianMilliseconds(
      31, [] {}, [&] { laidOut.Draw(); });
  const double sharpMs = MedianMilliseconds(
      31, [] {}, [&] { board.Draw(); });
  run.counters["1x_ms"] = laidOutMs;
  run.counters["2x_ms"] = sharpMs;
  run.counters["x_1x"] = sharpMs / laidOutMs;
  run.counters["aim_x_1x"] = 4.5;
}
BENCHMARK(BM_DrawAllPlanets550AtRatio2)->Unit(benchmark::kMillisecond);

// The floor of a full draw: one whole-board copy and 550 sprite copies, with no compositing, with
// the pictures of the ratio given.
void BM_DrawAllPlanets550Floor(benchmark::State& run) {
  const int ratio = static_cast<int>(run.range(0));
  const BoardPictures pictures = BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR), ratio);
  const QImage sprite = pictures.picPl[0].convertToFormat(QImage::Format_RGB32);
  QImage source(kBoardWidth * ratio, kBoardHeight * ratio, QImage::Format_RGB32);
  QImage visible(kBoardWidth * ratio, kBoardHeight * ratio, QImage::Format_RGB32);
  source.fill(Qt::black);
  for (auto _ : run) {
    {
      QPainter painter(&source);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      for (int cell = 0; cell < 550; ++cell)
        painter.drawImage(QPoint(ColumnOfCell(cell) * 30, RowOfCell(cell) * 30) * ratio, sprite);
    }
    QPainter painter(&visible);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source);
    benchmark::DoNotOptimize(visible.constBits());
  }
}
BENCHMARK(BM_DrawAllPlanets550Floor)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench
