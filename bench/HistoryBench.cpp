#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "WarmGame.h"
#include "ui/WindowStyle.h"
#include "window/frmHistory.h"

namespace quorvane::bench {
namespace {

// The chart window over the warmed-up largest game's record (300 turns, seven sides), shown.
struct ShownChart {
  ShownChart() {
    LoadWindowFonts(QStringLiteral(QUORVANE_PROGRAM_DIR));
    chart.resize(640, 720);
    chart.show();
    chart.Follow(state->History);
    QCoreApplication::processEvents();
  }
  std::unique_ptr<GameState> state = std::make_unique<GameState>(WarmStart());
  frmHistory chart{nullptr};
};

// What an open chart does after every turn: the turn's figures appended to its lines, then drawn.
void BM_HistoryChartFollowsATurn(benchmark::State& run) {
  ShownChart shown;
  for (auto _ : run) {
    run.PauseTiming();
    ++shown.state->TurnNumber;
    shown.state->History.Record(*shown.state);
    run.ResumeTiming();
    shown.chart.Follow(shown.state->History);
    if (run.range(0)) QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_HistoryChartFollowsATurn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same chart drawn afresh from the whole record, as after a load or a new game.
void BM_HistoryChartRebuild(benchmark::State& run) {
  ShownChart shown;
  for (auto _ : run) {
    run.PauseTiming();
    shown.state->History.Start(*shown.state);
    shown.state->History.Continue(WarmStart().History);
    run.ResumeTiming();
    shown.chart.Follow(shown.state->History);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_HistoryChartRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench
