#include <benchmark/benchmark.h>

#include <QTest>
#include <memory>

#include "editor/EditorBoardWindow.h"

namespace quorvane::editor::bench {
namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

// The editor window on an empty map, shown, with no map dialog.
struct EditorWindow {
  std::unique_ptr<GameState> map = std::make_unique<GameState>();
  ControlRegistry registry{kFolder};
  EditorBoardWindow window{*map, registry, kFolder,
                           [](QWidget*, FileDialogMode, const QString&, MapDialogContext&) { return false; }};

  EditorWindow() {
    window.show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window);
  }
  QWidget* Board() { return window.findChild<QWidget*>("picGameB"); }
  void Press(int cell) {
    QTest::mouseClick(Board(), Qt::LeftButton, {},
                      {CornerX(ColumnOfCell(cell)) + 14, CornerY(RowOfCell(cell)) + 14});
  }
};

// One pointer step of a drag of the owner bar's thumb: the bar scrolls, ApplyPlanetControls writes
// the planet, redraws it, recounts, lets the window paint and copies the board. The thumb walks
// from end to end and back, 4 pixels a step.
void BM_OwnerThumbDragStep(benchmark::State& run) {
  EditorWindow editor;
  for (int cell = 1; cell <= 550; cell += 3) editor.Press(cell);
  editor.Press(300);
  QWidget* bar = editor.window.findChild<QWidget*>("scrPlSt");
  QWidget* thumb = bar->findChild<QWidget*>("picTHUMB");
  bar->setProperty("value", 0);
  QTest::mousePress(thumb, Qt::LeftButton, {}, {5, 8});
  int direction = 4;
  int lastLeft = thumb->x();
  for (auto _ : run) {
    QTest::mouseMove(thumb, {5 + direction, 8});
    if (thumb->x() == lastLeft) {
      // An end of the track: turn round; this step moved nothing.
      direction = -direction;
      QTest::mouseMove(thumb, {5 + direction, 8});
    }
    lastLeft = thumb->x();
  }
  QTest::mouseRelease(thumb, Qt::LeftButton, {}, {5, 8});
  run.counters["owner"] = editor.map->Planets[300].Owner;
}
BENCHMARK(BM_OwnerThumbDragStep)->Unit(benchmark::kMicrosecond);

// The window's full rebuild of a map with a planet on every cell, painted.
void BM_LoadForm550(benchmark::State& run) {
  EditorWindow editor;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    Planet& planet = editor.map->Planets[cell];
    planet = Planet{"Кему",
                    true,
                    static_cast<std::uint8_t>(cell % 20),
                    0,
                    0,
                    5,
                    5,
                    static_cast<std::uint8_t>(cell % 7),
                    static_cast<std::int16_t>(cell % 100),
                    false,
                    false,
                    false};
  }
  for (auto _ : run) {
    editor.window.mLoadForm();
    QCoreApplication::processEvents();
  }
  run.counters["planets"] = editor.map->PlanetCount;
}
BENCHMARK(BM_LoadForm550)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::editor::bench
