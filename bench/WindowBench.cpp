#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "WarmGame.h"
#include "host/ControlRegistry.h"
#include "rules/NewGame.h"
#include "rules/SettingsStore.h"
#include "ui/WindowStyle.h"
#include "window/frmStars.h"

namespace quorvane::bench {
namespace {

// The real game window on the largest board, shown off screen, with the built pictures.
// Warmed up, or freshly generated with the given planets (the player still holds one).
struct ShownWindow {
  explicit ShownWindow(bool warm, int planets = kCellCount) {
    LoadWindowFonts(QStringLiteral(QUORVANE_PROGRAM_DIR));
    window.SetClosingPause(0);
    window.ShowWindow();
    if (warm) {
      *state = WarmStart();
      painter.DrawAllPlanets();
    } else {
      StartNewGame(window.Rules(), 3, 5, planets);
    }
    QCoreApplication::processEvents();
  }

  // The pixel in the middle of a cell, on the board.
  static QPointF PointOf(int cell) { return {ColumnOfCell(cell) * 30.0 + 14, RowOfCell(cell) * 30.0 + 14}; }
  int FirstCell(bool (*wanted)(const Planet&)) const {
    for (int cell = 1; cell < kSlotCount; ++cell)
      if (wanted(state->Planets[cell])) return cell;
    return 0;
  }
  int PlayersPlanet() const {
    return FirstCell([](const Planet& p) { return p.Present && p.Owner == 0 && p.Ships > 0; });
  }

  std::unique_ptr<GameState> state = std::make_unique<GameState>();
  SeededRandom random{kWarmSeed};
  MemorySettings preferences;
  ControlRegistry registry{QStringLiteral(QUORVANE_PROGRAM_DIR)};
  BoardPainter painter{*state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR))};
  frmStars window{*state, painter, random, registry, preferences, QStringLiteral(QUORVANE_PROGRAM_DIR)};
};

// One turn as the next-turn button runs it, drawn and shown by the window (no closing pause).
void BM_TurnLargestBoardWindow(benchmark::State& run) {
  ShownWindow shown(true);
  for (auto _ : run) {
    run.PauseTiming();
    *shown.state = WarmStart();
    shown.random = SeededRandom(kWarmSeed);
    shown.painter.DrawAllPlanets();
    QCoreApplication::processEvents();
    run.ResumeTiming();
    shown.window.NextTurn();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_TurnLargestBoardWindow)->Unit(benchmark::kMillisecond);

// Turns one after another from the warmed-up state, as in play: the figures of the panels change
// from turn to turn. A game that ends starts again.
void BM_TurnLargestBoardWindowPlayed(benchmark::State& run) {
  ShownWindow shown(true);
  for (auto _ : run) {
    if (shown.state->GameOver()) {
      run.PauseTiming();
      *shown.state = WarmStart();
      shown.painter.DrawAllPlanets();
      QCoreApplication::processEvents();
      run.ResumeTiming();
    }
    shown.window.NextTurn();
    QCoreApplication::processEvents();
  }
}
// The same twenty turns in every run, so that runs compare.
BENCHMARK(BM_TurnLargestBoardWindowPlayed)->Iterations(20)->Unit(benchmark::kMillisecond);

// One change of the selection blink: a one-cell redraw, the copy and the repaint.
void BM_BlinkStep(benchmark::State& run) {
  ShownWindow shown(false);
  const int cell = shown.PlayersPlanet();
  if (cell == 0) return run.SkipWithError("no planet of the player");
  shown.window.PressAt(ShownWindow::PointOf(cell));
  QCoreApplication::processEvents();
  for (auto _ : run) {
    shown.window.Input().BlinkStep();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_BlinkStep)->Unit(benchmark::kMicrosecond);

// One frame of the route preview. A board of 550 planets leaves no empty cell to mark, so this one
// holds the 200 planets the settings allow.
void BM_RoutePreviewStep(benchmark::State& run) {
  ShownWindow shown(false, 200);
  const int source = shown.PlayersPlanet();
  const int target = shown.FirstCell([](const Planet& p) { return p.Present && p.Owner != 0; });
  const auto marks = [&] { return std::abs(ColumnOfCell(source) - ColumnOfCell(target)); };
  if (source == 0 || target == 0) return run.SkipWithError("no move to preview");
  shown.window.PressAt(ShownWindow::PointOf(source));
  shown.window.PressAt(ShownWindow::PointOf(target));
  QCoreApplication::processEvents();
  run.counters["columns"] = marks();
  for (auto _ : run) {
    shown.window.Input().PreviewStep();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_RoutePreviewStep)->Unit(benchmark::kMicrosecond);

// The pointer onto a planet: the planet, production and fleet panels, and their repaint.
void BM_HoverOverPlanet(benchmark::State& run) {
  ShownWindow shown(false);
  const int cell = shown.PlayersPlanet();
  if (cell == 0) return run.SkipWithError("no planet of the player");
  for (auto _ : run) {
    shown.window.HoverAt(ShownWindow::PointOf(cell));
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_HoverOverPlanet)->Unit(benchmark::kMicrosecond);

// A click on a planet of the player, as the order panel with its buttons comes up; two of them
// taken in turn so that every click changes the selection.
void BM_ClickOwnPlanet(benchmark::State& run) {
  ShownWindow shown(true);
  // The warmed-up player holds few planets, if any: two planets with ships are made the player's.
  std::vector<int> own;
  for (int cell = 1; cell < kSlotCount && own.size() < 2; ++cell) {
    Planet& p = shown.state->Planets[cell];
    if (!p.Present || p.Ships <= 0) continue;
    p.Owner = 0;
    own.push_back(cell);
  }
  if (own.size() < 2) return run.SkipWithError("no two planets with ships");
  shown.painter.DrawAllPlanets();
  QCoreApplication::processEvents();
  std::size_t next = 0;
  for (auto _ : run) {
    shown.window.PressAt(ShownWindow::PointOf(own[next]));
    QCoreApplication::processEvents();
    next = 1 - next;
  }
}
BENCHMARK(BM_ClickOwnPlanet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane::bench
