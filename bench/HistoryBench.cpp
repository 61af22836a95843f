#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdint>
#include <memory>
#include <vector>

#include "WarmGame.h"
#include "rules/SilentViews.h"
#include "turn/Turn.h"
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

// The warmed-up game played on to the longest record, and its first `length` turns.
GameHistory LongRecord(std::int64_t length) {
  static const GameHistory longest = [] {
    GameState state = WarmStart();
    SilentBoard board;
    SilentView view;
    SeededRandom random(kWarmSeed);
    Game game{state, board, view, random};
    while (state.History.Turns().size() < GameHistory::kMostTurns) RunTurn(game);
    return state.History;
  }();
  std::vector<HistoryTurn> turns = longest.Turns();
  turns.resize(static_cast<std::size_t>(length));
  return GameHistory::Read(longest.Game(), std::move(turns));
}

// The same chart drawn afresh from a whole record of so many turns and painted, as when it is
// opened after a load. Aim: 15 ms at any length.
void BM_HistoryChartRebuild(benchmark::State& run) {
  ShownChart shown;
  const GameHistory earlier = LongRecord(run.range(0) - 1);
  shown.state->TurnNumber = earlier.Turns().back().turn + 1;
  for (auto _ : run) {
    run.PauseTiming();
    shown.state->History.Start(*shown.state);
    shown.state->History.Continue(earlier);
    run.ResumeTiming();
    shown.chart.Follow(shown.state->History);
    QCoreApplication::processEvents();
  }
  run.counters["aim_ms"] = 15;
}
BENCHMARK(BM_HistoryChartRebuild)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench
