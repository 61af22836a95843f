/*
 * Times packing, unpacking and saving of one generated map with 550 planets. FullMap builds the
 * board from a fixed seed, so runs compare, and MapFolder holds it with its map-file bytes beside
 * a temporary directory. Each benchmark makes its own MapFolder before its loop, so generation
 * stays out of the timing.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "rules/NewGame.h"
#include "rules/SilentViews.h"
#include "saves/MapNames.h"
#include "saves/MapPackage.h"
#include "saves/MapSave.h"
#include "saves/SaveFile.h"

namespace quorvane::bench {
namespace {

class NoMapWindow final : public MapFileView {
 public:
  void ProcessEvents() override {}
  void LoadForm() override {}
};

// A full board: 550 generated planets among five opponents, as the editor would hold it.
std::unique_ptr<GameState> FullMap() {
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random(5);
  Game game{*state, board, view, random};
  StartNewGame(game, 2, 5, 550);
  return state;
}

struct MapFolder {
  MapFolder() {
    QDir(dir.path()).mkdir("maps");
    NoMapWindow view;
    mapFile = WriteMapFile(*map, view);
  }
  // Ends in a slash, since callers pass it on as a folder prefix.
  QString Path() const { return dir.path() + '/'; }

  QTemporaryDir dir;
  std::unique_ptr<GameState> map = FullMap();
  QByteArray mapFile;
};

void BM_PackFullMap(benchmark::State& state) {
  MapFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(PackMap(folder.mapFile, "full.qvm"));
  // Counts the bytes of the unpacked map file, as the unpack benchmark does, so the two rates
  // compare directly.
  state.SetBytesProcessed(state.iterations() * folder.mapFile.size());
}
BENCHMARK(BM_PackFullMap)->Unit(benchmark::kMillisecond);

void BM_UnpackFullMap(benchmark::State& state) {
  MapFolder folder;
  // The package is written once and closed before the loop, which then times the unpacking alone.
  QFile package(PackageFile(folder.Path(), "full"));
  package.open(QIODevice::WriteOnly);
  package.write(*PackMap(folder.mapFile, "full.qvm"));
  package.close();
  QByteArray unpacked;
  for (auto _ : state) benchmark::DoNotOptimize(UnpackMap(folder.Path(), "full", unpacked));
  state.SetBytesProcessed(state.iterations() * folder.mapFile.size());
}
BENCHMARK(BM_UnpackFullMap)->Unit(benchmark::kMillisecond);

// The editor's whole save command: map file, package and description.
void BM_SaveFullMap(benchmark::State& state) {
  MapFolder folder;
  NoMapWindow view;
  // Each iteration saves under the same name in the same folder.
  for (auto _ : state)
    benchmark::DoNotOptimize(SaveMap(*folder.map, view, folder.Path(), "full", "Полная карта"));
}
BENCHMARK(BM_SaveFullMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench
