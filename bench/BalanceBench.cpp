#include <benchmark/benchmark.h>

#include <QDir>
#include <algorithm>
#include <memory>

#include "Balance.h"
#include "SimFiles.h"

namespace quorvane::bench {
namespace {

int PlanetsOn(const GameState& state) {
  return static_cast<int>(
      std::count_if(state.Planets.begin(), state.Planets.end(), [](const Planet& p) { return p.Present; }));
}

// The sample map with the most planets, as the balance command loads it.
std::unique_ptr<GameState> LargestSampleMap() {
  const QDir maps(QStringLiteral(QUORVANE_PROGRAM_DIR "samples/maps"));
  std::unique_ptr<GameState> largest;
  for (const QString& name : maps.entryList({QStringLiteral("*.qvm")}, QDir::Files)) {
    auto map = sim::LoadGame(maps.filePath(name).toStdString(), 1);
    if (!largest || PlanetsOn(*map) > PlanetsOn(*largest)) largest = std::move(map);
  }
  return largest;
}

// Balance games of 500 turns on the largest sample map, J at a time; "games/s" over the wall
// clock, "games/s/job" that divided by the jobs. Sixteen games an iteration keep four jobs busy.
void BM_BalanceLargestSampleMap(benchmark::State& run) {
  const std::unique_ptr<GameState> start = LargestSampleMap();
  if (!start) {
    run.SkipWithError("no sample map in the program folder");
    return;
  }
  sim::BalanceSettings settings;
  settings.games = 16;
  settings.turns = 500;
  settings.jobs = static_cast<int>(run.range(0));
  for (auto _ : run) benchmark::DoNotOptimize(sim::PlayBalanceGames(*start, settings));
  const double games = static_cast<double>(run.iterations()) * settings.games;
  run.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
  run.counters["games/s/job"] = benchmark::Counter(games / settings.jobs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BalanceLargestSampleMap)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench
