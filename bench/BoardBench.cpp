/*
 * Times a full board redraw against a floor made of plain image copies, so the difference shows
 * what the painter's own work costs. Both prepare their pictures outside the timed loop and hand
 * the finished pixels to DoNotOptimize so that the drawing counts as used.
 */
#include <benchmark/benchmark.h>

#include <QPainter>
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
  // A fixed seed, so that runs can be compared on the same board.
  SeededRandom random(3);
  Game game{*state, painter, view, random};
  ApplyStartTable(*state, 2, 5);
  // Set after the start table, so nothing the table writes can replace it, and before the planets
  // are placed.
  state->PlanetCount = 550;
  SetupBoard(game);
  PlacePlanets(game);
  for (auto _ : run) {
    painter.DrawAllPlanets();
    benchmark::DoNotOptimize(painter.VisibleBoard().constBits());
  }
}
BENCHMARK(BM_DrawAllPlanets550)->Unit(benchmark::kMillisecond);

// The floor of a full draw: one whole-board copy and 550 sprite copies, with no compositing.
void BM_DrawAllPlanets550Floor(benchmark::State& run) {
  const BoardPictures pictures = BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR));
  // Converted beforehand to the format of both boards, so the timed copies need no pixel
  // conversion.
  const QImage sprite = pictures.picPl[0].convertToFormat(QImage::Format_RGB32);
  QImage source(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  QImage visible(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
  source.fill(Qt::black);
  for (auto _ : run) {
    {
      // The inner block ends this painter before the board is read as the source of the second
      // copy.
      QPainter painter(&source);
      // Source mode overwrites the pixels instead of blending them.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      for (int cell = 0; cell < 550; ++cell)
        painter.drawImage(QPoint(ColumnOfCell(cell) * 30, RowOfCell(cell) * 30), sprite);
    }
    QPainter painter(&visible);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source);
    benchmark::DoNotOptimize(visible.constBits());
  }
}
BENCHMARK(BM_DrawAllPlanets550Floor)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench
