#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "SideBySide.h"
#include "WarmGame.h"
#include "board/BoardPainter.h"
#include "rules/SilentViews.h"
#include "turn/Turn.h"

namespace quorvane::bench {
namespace {

// One whole turn from the same warmed-up state each time, on the given board.
void TimeOneTurn(benchmark::State& run, GameState& state, BoardView& board) {
  SilentView view;
  for (auto _ : run) {
    run.PauseTiming();
    state = WarmStart();
    SeededRandom random(kWarmSeed);
    Game game{state, board, view, random};
    run.ResumeTiming();
    RunTurn(game);
    benchmark::DoNotOptimize(state.TurnNumber);
  }
}

void BM_TurnLargestBoardSilent(benchmark::State& run) {
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  TimeOneTurn(run, *state, board);
}
BENCHMARK(BM_TurnLargestBoardSilent)->Unit(benchmark::kMillisecond);

// The same turn drawn by the real painter with the real pictures, as the game window has it.
void BM_TurnLargestBoardPainted(benchmark::State& run) {
  auto state = std::make_unique<GameState>();
  BoardPainter painter(*state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR)));
  *state = WarmStart();
  painter.DrawAllPlanets();
  TimeOneTurn(run, *state, painter);
}
BENCHMARK(BM_TurnLargestBoardPainted)->Unit(benchmark::kMillisecond);

// The same turn drawn with the 2x pictures, for a screen of twice the density. Aim: at most twice
// the silent turn; both medians are printed beside the benchmark's own figure.
void BM_TurnLargestBoardPaintedAtRatio2(benchmark::State& run) {
  auto state = std::make_unique<GameState>();
  BoardPainter painter(*state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR), 2));
  *state = WarmStart();
  painter.DrawAllPlanets();
  TimeOneTurn(run, *state, painter);
  SilentBoard silent;
  SilentView view;
  auto turnOn = [&](BoardView& board) {
    SeededRandom random(kWarmSeed);
    Game game{*state, board, view, random};
    RunTurn(game);
  };
  const double silentMs = MedianMilliseconds(
      31, [&] { *state = WarmStart(); }, [&] { turnOn(silent); });
  const double paintedMs = MedianMilliseconds(
      31, [&] { *state = WarmStart(); }, [&] { turnOn(painter); });
  run.counters["silent_ms"] = silentMs;
  run.counters["painted_2x_ms"] = paintedMs;
  run.counters["x_silent"] = paintedMs / silentMs;
  run.counters["aim_x_silent"] = 2;
}
BENCHMARK(BM_TurnLargestBoardPaintedAtRatio2)->Unit(benchmark::kMillisecond);

// Twenty turns in a row from the warmed-up state, as a game goes on: every turn brings counts and
// cells the turns before did not draw. The painter is new for every run, its first full draw not
// timed, so nothing is kept from an earlier run of the same turns.
constexpr int kTurnsInARow = 20;

template <typename Board>
void TimeTurnsInARow(benchmark::State& run, Board makeBoard) {
  auto state = std::make_unique<GameState>();
  SilentView view;
  decltype(makeBoard(*state)) board;
  for (auto _ : run) {
    run.PauseTiming();
    *state = WarmStart();
    board.reset();
    board = makeBoard(*state);
    SeededRandom random(kWarmSeed);
    Game game{*state, *board, view, random};
    run.ResumeTiming();
    for (int turn = 0; turn < kTurnsInARow; ++turn) RunTurn(game);
    benchmark::DoNotOptimize(state->TurnNumber);
  }
  run.counters["turns"] = kTurnsInARow;
}

void BM_TurnsInARowSilent(benchmark::State& run) {
  TimeTurnsInARow(run, [](GameState&) { return std::make_unique<SilentBoard>(); });
}
BENCHMARK(BM_TurnsInARowSilent)->Unit(benchmark::kMillisecond);

void BM_TurnsInARowPainted(benchmark::State& run) {
  TimeTurnsInARow(run, [](GameState& state) {
    auto painter =
        std::make_unique<BoardPainter>(state, BoardPictures::Load(QStringLiteral(QUORVANE_PROGRAM_DIR)));
    painter->DrawAllPlanets();
    return painter;
  });
}
BENCHMARK(BM_TurnsInARowPainted)->Unit(benchmark::kMillisecond);

// The built simulator playing 1000 turns of a generated largest game, its output discarded.
void BM_SimPlay1000Turns(benchmark::State& run) {
  const QString sim = QStringLiteral(QUORVANE_PROGRAM_DIR "quorvane-sim");
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("game.sav"));
  const auto runSim = [&](const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(sim, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  };
  if (!runSim({"new", "--difficulty", "3", "--opponents", "5", "--planets", "550", "--seed", "11", "--out",
               file})) {
    run.SkipWithError("quorvane-sim new failed");
    return;
  }
  for (auto _ : run) {
    if (!runSim({"play", "--in", file, "--turns", "1000", "--seed", "11"})) {
      run.SkipWithError("quorvane-sim play failed");
      return;
    }
  }
}
BENCHMARK(BM_SimPlay1000Turns)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorvane::bench
