#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "shell/frmAbout.h"
#include "ui/WindowStyle.h"

namespace quorvane::bench {
namespace {

// One step of the credits' scrolling on the shown about screen, with its repaint.
void BM_AboutScrollStep(benchmark::State& run) {
  LoadWindowFonts(QStringLiteral(QUORVANE_PROGRAM_DIR));
  frmAbout about(QStringLiteral(QUORVANE_PROGRAM_DIR), [] {});
  about.show();
  about.ShowTimerTick();
  QCoreApplication::processEvents();
  for (auto _ : run) {
    about.ScrollStep();
    QCoreApplication::processEvents();
  }
  about.close();
}
BENCHMARK(BM_AboutScrollStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane::bench
