#include <benchmark/benchmark.h>
#include <spng.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <memory>
#include <vector>

#include "files/PictureFileReading.h"

namespace quorvane::bench {
namespace {

// Every picture of the program folder: its file name and bytes.
struct Pictures {
  QStringList files;
  std::vector<QByteArray> bytes;
  qint64 pixels = 0;
};

const Pictures& Shipped() {
  static const Pictures pictures = [] {
    Pictures p;
    for (QDirIterator it(QStringLiteral(QUORVANE_PROGRAM_DIR "pictures"), {"*.png"}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
      p.files.append(it.next());
      QFile in(p.files.back());
      p.bytes.push_back(in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray());
      p.pixels += QImageReader(p.files.back()).size().width() * QImageReader(p.files.back()).size().height();
    }
    return p;
  }();
  return pictures;
}

void Count(benchmark::State& run) {
  run.counters["pictures"] = static_cast<double>(Shipped().files.size());
  run.counters["pixels/s"] =
      benchmark::Counter(static_cast<double>(Shipped().pixels) * static_cast<double>(run.iterations()),
                         benchmark::Counter::kIsRate);
}

// What the programs use: the file read, inflated by libdeflate and unfiltered by our own rows.
void BM_ReadEveryPicture_Ours(benchmark::State& run) {
  for (auto _ : run)
    for (const QString& file : Shipped().files) benchmark::DoNotOptimize(ReadPictureFile(file));
  Count(run);
}
BENCHMARK(BM_ReadEveryPicture_Ours)->Unit(benchmark::kMillisecond);

// Qt's PNG reader on the same files (libpng with zlib's inflate).
void BM_ReadEveryPicture_Qt(benchmark::State& run) {
  for (auto _ : run)
    for (const QString& file : Shipped().files) {
      QImageReader reader(file, "png");
      reader.setAutoDetectImageFormat(false);
      benchmark::DoNotOptimize(reader.read());
    }
  Count(run);
}
BENCHMARK(BM_ReadEveryPicture_Qt)->Unit(benchmark::kMillisecond);

// libspng from the bytes in memory, to RGBA and then into the programs' image formats.
QImage SpngRead(const QByteArray& bytes) {
  const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(0), spng_ctx_free);
  spng_set_png_buffer(ctx.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
  spng_ihdr header{};
  std::size_t size = 0;
  if (spng_get_ihdr(ctx.get(), &header) != 0 ||
      spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size) != 0)
    return {};
  std::vector<unsigned char> rgba(size);
  if (spng_decode_image(ctx.get(), rgba.data(), size, SPNG_FMT_RGBA8, 0) != 0) return {};
  const bool alpha = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  return QImage(rgba.data(), static_cast<int>(header.width), static_cast<int>(header.height),
                static_cast<qsizetype>(header.width) * 4, QImage::Format_RGBA8888)
      .convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void BM_ReadEveryPicture_Spng(benchmark::State& run) {
  for (auto _ : run)
    for (const QByteArray& bytes : Shipped().bytes) benchmark::DoNotOptimize(SpngRead(bytes));
  Count(run);
}
BENCHMARK(BM_ReadEveryPicture_Spng)->Unit(benchmark::kMillisecond);

// The largest pictures a start-up decodes: the editor's skin, the board's desk, the menu's photo.
void BM_ReadStartUpPicture(benchmark::State& run, const char* name) {
  const QString file = QStringLiteral(QUORVANE_PROGRAM_DIR "pictures/%1.png").arg(QLatin1String(name));
  for (auto _ : run) benchmark::DoNotOptimize(ReadPictureFile(file));
}
BENCHMARK_CAPTURE(BM_ReadStartUpPicture, editor_skin, "editor/imgSkin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadStartUpPicture, board_desk, "board/imgDesk")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadStartUpPicture, menu_photo, "menu/imgFoto_1")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane::bench
