#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <memory>

#include "rules/NewGame.h"
#include "rules/ResetGame.h"
#include "rules/SilentViews.h"
#include "saves/SaveFile.h"
#include "saves/SaveFileCheck.h"

namespace quorvane::bench {
namespace {

// A full late game: 550 planets among five opponents, a running order on every planet of every
// side, and 120 fleets of each moving side in flight on long routes.
std::unique_ptr<GameState> FullGame() {
  auto state = std::make_unique<GameState>();
  SilentBoard board;
  SilentView view;
  SeededRandom random(3);
  Game game{*state, board, view, random};
  ApplyStartTable(*state, 3, 5);
  state->Difficulty = 3;
  state->PlanetCount = 550;
  // Works from the start table, difficulty and planet count set above, so it comes after them and
  // before the late-game values below.
  ResetGame(game);
  GameState& s = *state;
  s.TurnNumber = 250;
  for (int cell = 1; cell < kSlotCount; ++cell) {
    Planet& p = s.Planets[cell];
    if (cell % 7 == 0) p.Name = "Вега";
    // Goes into the table of the planet's owner, so this loop gives each cell one order.
    s.WorkOrders[p.Owner][cell] = WorkOrder{12, 0, 0, 4, true, static_cast<std::int16_t>(cell)};
  }
  for (auto& fleets : s.ShipMoves) {
    for (int slot = 1; slot <= 120; ++slot) {
      // Uses slots 4, 8 and so on up to 480, leaving gaps between the fleets.
      ShipMove& m = fleets[slot * 4];
      m.Active = true;
      // With cells 30 pixels apart, column 24 begins at 24 * 30 + 1 = 721 and row 21 at 21 * 30 +
      // 1 = 631, which matches the last path points, 24 and 21.
      m.StartX = 1, m.StartY = 1, m.EndX = 721, m.EndY = 631, m.StepX = 1, m.StepY = 1;
      m.LastX = 24, m.LastY = 21, m.Cell = static_cast<std::int16_t>(slot), m.Turns = 45, m.Ships = 99;
      for (int j = 0; j <= 24; ++j) m.PathX[j] = static_cast<std::int16_t>(CornerX(j));
      for (int j = 0; j <= 21; ++j) m.PathY[j] = static_cast<std::int16_t>(CornerY(j));
    }
  }
  return state;
}

// Members are built in the order declared: folder needs dir, and game needs state, board, view and
// random, so keep these before their users.
struct SaveBench {
  QTemporaryDir dir;
  QString folder = dir.path() + '/';
  std::unique_ptr<GameState> state = FullGame();
  SilentBoard board;
  SilentView view;
  SeededRandom random{1};
  Game game{*state, board, view, random};

  SaveBench() { WriteSaveFile(game, folder); }
  qint64 FileSize() const { return QFile(folder + kSaveFileName).size(); }
};

// Sets the throughput and tells the size of the file in the report.
void CountFile(benchmark::State& run, const SaveBench& b) {
  // The file as it stands after the loop gives the size counted for each iteration.
  run.SetBytesProcessed(run.iterations() * b.FileSize());
  QFile file(b.folder + kSaveFileName);
  file.open(QIODevice::ReadOnly);
  run.counters["file_bytes"] = static_cast<double>(file.size());
  run.counters["lines"] = static_cast<double>(file.readAll().count("\r\n"));
}

void BM_WriteSaveFile(benchmark::State& run) {
  SaveBench b;
  for (auto _ : run) {
    if (WriteSaveFile(b.game, b.folder) != FileResult::Done) run.SkipWithError("write failed");
  }
  CountFile(run, b);
}
BENCHMARK(BM_WriteSaveFile)->Unit(benchmark::kMicrosecond);

void BM_ReadSaveFile(benchmark::State& run) {
  SaveBench b;
  for (auto _ : run) {
    // Loads into the same game that wrote the file, replacing its state.
    if (ReadSaveFile(b.game, b.folder, kSaveFileName) != FileResult::Done) run.SkipWithError("read failed");
  }
  CountFile(run, b);
}
BENCHMARK(BM_ReadSaveFile)->Unit(benchmark::kMicrosecond);

// The check every load makes before it reads: the file's shape, line by line.
void BM_CheckSaveFile(benchmark::State& run) {
  SaveBench b;
  for (auto _ : run) {
    if (CheckSaveFile(b.folder, kSaveFileName) != SaveFileState::Complete) run.SkipWithError("not whole");
  }
  CountFile(run, b);
}
BENCHMARK(BM_CheckSaveFile)->Unit(benchmark::kMicrosecond);

// The same bytes without the format: every line read and decoded from Windows-1251 ...
void BM_PlainLineRead(benchmark::State& run) {
  SaveBench b;
  for (auto _ : run) {
    QFile file(b.folder + kSaveFileName);
    file.open(QIODevice::ReadOnly);
    QStringDecoder decoder("windows-1251");
    qsizetype characters = 0;
    while (!file.atEnd()) {
      QByteArray line = file.readLine();
      // Drops the CR and LF, so every line must end in both.
      line.chop(2);
      // The decoder's result is lazy; making a QString of it does the actual decoding.
      characters += QString(decoder.decode(line)).size();
    }
    benchmark::DoNotOptimize(characters);
  }
  CountFile(run, b);
}
BENCHMARK(BM_PlainLineRead)->Unit(benchmark::kMicrosecond);

// ... and every line encoded to Windows-1251 and written, replacing the file in the same way.
void BM_PlainLineWrite(benchmark::State& run) {
  SaveBench b;
  QStringList lines;
  {
    // The lines are read before timing starts, and the block closes the file before the loop
    // replaces it.
    QFile file(b.folder + kSaveFileName);
    file.open(QIODevice::ReadOnly);
    QStringDecoder decoder("windows-1251");
    while (!file.atEnd()) lines.append(decoder.decode(file.readLine().chopped(2)));
  }
  for (auto _ : run) {
    QSaveFile file(b.folder + kSaveFileName);
    file.open(QIODevice::WriteOnly);
    QStringEncoder encoder("windows-1251");
    for (const QString& line : lines) {
      QByteArray bytes = encoder.encode(line);
      // Puts back the line end chopped off above, so the file keeps its size.
      bytes += "\r\n";
      file.write(bytes);
    }
    if (!file.commit()) run.SkipWithError("write failed");
  }
  CountFile(run, b);
}
BENCHMARK(BM_PlainLineWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane::bench
