#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>
#include <array>

#include "ui/WindowPictures.h"

namespace {

const QString kFolder = QStringLiteral(QUORVANE_PROGRAM_DIR);

// The pictures the main menu decodes to show itself: its title and illustration, which have no
// English files (one missed open each in English), and its five items' normal looks, which have.
void BM_MenuPictures(benchmark::State& run, bool english, int ratio) {
  QTranslator translator;
  if (english && !(translator.load(QStringLiteral("quorvane_en"), kFolder + QStringLiteral("translations")) &&
                   QCoreApplication::installTranslator(&translator))) {
    run.SkipWithError("no English translation");
    return;
  }
  const std::array<const char*, 7> names = {"imgName",    "imgFoto_1",   "imgNewG-0", "imgNetG-0",
                                            "imgLoadG-0", "imgAboutG-0", "imgExitG-0"};
  for (auto _ : run) {
    for (const char* name : names)
      benchmark::DoNotOptimize(
          quorvane::LoadWindowPicture(kFolder, QStringLiteral("menu"), QString::fromLatin1(name), ratio));
  }
  QCoreApplication::removeTranslator(&translator);
}
BENCHMARK_CAPTURE(BM_MenuPictures, russian_1x, false, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MenuPictures, english_1x, true, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MenuPictures, russian_2x, false, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MenuPictures, english_2x, true, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
