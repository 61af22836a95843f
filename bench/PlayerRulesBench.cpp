/*
 * Times the player's share of a turn on a full board, and single battles on their own. The board
 * is filled once and its planets are not restored between iterations; fleets, orders, reports and
 * event marks are set afresh with the clock stopped, so each timed pass starts with them full.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "rules/Battles.h"
#include "rules/Fleets.h"
#include "rules/Production.h"
#include "rules/Routes.h"
#include "rules/SilentViews.h"
#include "rules/Statistics.h"

namespace quorvane::bench {
namespace {

// The player's part of a turn at its heaviest: all 551 fleet slots under way on long routes, a
// production order on every planet, then the statistics.
void BM_PlayerTurnFullBoard(benchmark::State& run) {
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random(7);
  Game game{*state, board, view, random};
  state->ActiveSides = 6;
  state->Difficulty = 2;
  state->PlanetCount = 550;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Planet& planet = state->Planets[CellAt(column, row)];
      planet.Present = true;
      planet.X = static_cast<std::int16_t>(CornerX(column));
      planet.Y = static_cast<std::int16_t>(CornerY(row));
      // Neighbouring cells get consecutive owner numbers, wrapping at kSideCount, so no side holds
      // one solid block.
      planet.Owner = static_cast<std::uint8_t>((column + row) % kSideCount);
      planet.Ships = 40;
    }
  }
  for (auto _ : run) {
    run.PauseTiming();
    int i = 0;
    for (ShipMove& fleet : state->FleetsOf(Side::Player)) {
      fleet = ShipMove{};
      fleet.Active = true;
      fleet.Ships = 30;
      // Crosses the whole width to the mirrored row: fleet 0 goes from row 0 to row kRows - 1,
      // fleet 1 from row 1 to row kRows - 2, and fleet kRows starts at row 0 again.
      SetFleetRoute(fleet, CornerX(0), CornerY(i % kRows), CornerX(kColumns - 1),
                    CornerY(kRows - 1 - i % kRows));
      ++i;
    }
    for (int cell = 1; cell <= kCellCount; ++cell) {
      state->OrdersOf(Side::Player)[cell] = WorkOrder{5, 0, 0, 0, true, static_cast<std::int16_t>(cell)};
    }
    state->ReportCount = 0;
    for (EventMark& mark : state->EventMarks) mark = EventMark{};
    run.ResumeTiming();
    StepPlayerFleets(game);
    CompleteProduction(game);
    ShowStatistics(game);
    benchmark::DoNotOptimize(state->ShipsInFlight[0]);
  }
}
BENCHMARK(BM_PlayerTurnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_FightBattle(benchmark::State& run) {
  SeededRandom random(7);
  int a = 0;
  for (auto _ : run) {
    // The first count cycles through 0 to 99 against a fixed 50, mixing hopeless, even and
    // overwhelming odds.
    benchmark::DoNotOptimize(FightBattle(random, a % 100, 50));
    ++a;
  }
}
BENCHMARK(BM_FightBattle);

}  // namespace
}  // namespace quorvane::bench
