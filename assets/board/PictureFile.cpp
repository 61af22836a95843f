/*
 * Encodes a picture as a PNG and stores it. The pixels are unpacked to plain channel bytes,
 * filtered row by row with six strategies, and each result is deflated quickly to compare sizes.
 * The smallest strategy is then deflated again at the strongest level and wrapped in PNG chunks.
 * Failure travels as an empty buffer up to the writer, which turns it into false.
 */
#include "PictureFile.h"

#include <libdeflate.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quorvane::art {

namespace {

using Bytes = std::vector<unsigned char>;

void PutBigEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers the four type bytes as well, so both
// are joined before it is computed.
void PutChunk(QByteArray& out, const char* type, const QByteArray& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const QByteArray typed = QByteArray(type, 4) + data;
  out.append(typed);
  PutBigEndian(out, libdeflate_crc32(0, typed.constData(), static_cast<std::size_t>(typed.size())));
}

// The picture's channels, row after row, without filter bytes.
Bytes Channels(const QImage& picture, bool alpha) {
  // Brings every input format to the same unpremultiplied 32-bit layout, so that a scan line can
  // be read as QRgb values.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  const int channels = alpha ? 4 : 3;
  Bytes raw(static_cast<std::size_t>(argb.width()) * argb.height() * channels);
  unsigned char* out = raw.data();
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      *out++ = static_cast<unsigned char>(qRed(line[x]));
      *out++ = static_cast<unsigned char>(qGreen(line[x]));
      *out++ = static_cast<unsigned char>(qBlue(line[x]));
      if (alpha) *out++ = static_cast<unsigned char>(qAlpha(line[x]));
    }
  }
  return raw;
}

// Picks the neighbour closest to left + up - upLeft. With left 10, up 20 and upLeft 12 the
// estimate is 18, the distances are 8, 2 and 6, and up wins. Ties must go to left, then up,
// because a decoder repeats the same choice.
int Paeth(int left, int up, int upLeft) {
  const int p = left + up - upLeft;
  const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
  if (pa <= pb && pa <= pc) return left;
  return pb <= pc ? up : upLeft;
}

// One row filtered by PNG's filter `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth).
void FilterRow(int type, const unsigned char* row, const unsigned char* above, std::size_t length, int step,
               unsigned char* out) {
  for (std::size_t i = 0; i < length; ++i) {
    // Neighbours outside the picture count as 0; step is the pixel size in bytes, so left is the
    // same channel of the previous pixel.
    const int left = i >= static_cast<std::size_t>(step) ? row[i - step] : 0;
    const int up = above ? above[i] : 0;
    const int upLeft = above && i >= static_cast<std::size_t>(step) ? above[i - step] : 0;
    int predicted = 0;
    switch (type) {
      case 1:
        predicted = left;
        break;
      case 2:
        predicted = up;
        break;
      case 3:
        predicted = (left + up) / 2;
        break;
      case 4:
        predicted = Paeth(left, up, upLeft);
        break;
      default:
        break;
    }
    // The difference wraps modulo 256: 3 - 5 is stored as 254, and adding 5 back gives 3 again.
    out[i] = static_cast<unsigned char>(row[i] - predicted);
  }
}

// The rows with their filter bytes: one filter for every row (0..4), or, for kAdaptive, each
// row's filter chosen by the smallest sum of its bytes read as signed values.
constexpr int kAdaptive = 5;
Bytes Filtered(const Bytes& raw, std::size_t rowLength, int height, int step, int choice) {
  // Each output row is one byte longer than its input row. At 90 bytes a row, row 2 starts at 180
  // in raw and at 182 here.
  Bytes out(raw.size() + static_cast<std::size_t>(height));
  Bytes trial(rowLength);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = raw.data() + y * rowLength;
    const unsigned char* above = y > 0 ? row - rowLength : nullptr;
    unsigned char* put = out.data() + y * (rowLength + 1);
    int type = choice;
    if (choice == kAdaptive) {
      long best = -1;
      for (int candidate = 0; candidate < 5; ++candidate) {
        FilterRow(candidate, row, above, rowLength, step, trial.data());
        long sum = 0;
        // Distance from zero as a signed byte, so 254 counts as 2 and small negative differences
        // stay cheap.
        for (const unsigned char b : trial) sum += b < 128 ? b : 256 - b;
        if (best < 0 || sum < best) best = sum, type = candidate;
      }
    }
    put[0] = static_cast<unsigned char>(type);
    FilterRow(type, row, above, rowLength, step, put + 1);
  }
  return out;
}

// An empty result means failure, since even empty input gives a zlib stream of some bytes.
Bytes Deflated(const Bytes& rows, int level) {
  const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!compressor) return {};
  Bytes out(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
  // The compressor returns the number of bytes written, or 0 when it fails, which shrinks the
  // buffer to empty.
  out.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), out.data(), out.size()));
  return out;
}

}  // namespace

QByteArray EncodePicture(const QImage& picture) {
  if (picture.isNull()) return {};
  // An ARGB32 picture counts as having alpha even if all its pixels are opaque.
  const bool alpha = picture.hasAlphaChannel();
  const int step = alpha ? 4 : 3;
  const Bytes raw = Channels(picture, alpha);
  const std::size_t rowLength = static_cast<std::size_t>(picture.width()) * step;
  // The filters are ranked at a quick level; the winner is deflated at the strongest.
  constexpr int kRankingLevel = 6;
  constexpr int kStrongest = 12;
  Bytes best;
  int bestChoice = 0;
  for (int choice = 0; choice <= kAdaptive; ++choice) {
    const Bytes deflated = Deflated(Filtered(raw, rowLength, picture.height(), step, choice), kRankingLevel);
    // Only a strictly smaller result replaces the best, so equal sizes keep the lower choice.
    if (best.empty() || deflated.size() < best.size()) best = deflated, bestChoice = choice;
  }
  const Bytes rows = Deflated(Filtered(raw, rowLength, picture.height(), step, bestChoice), kStrongest);
  if (rows.empty()) return {};

  QByteArray header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.width()));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.height()));
  header.append('\x08');                   // bits per channel
  header.append(alpha ? '\x06' : '\x02');  // RGBA or RGB
  // The explicit length is needed because the zero bytes would otherwise end the string.
  header.append(QByteArray("\0\0\0", 3));  // deflate, standard filters, no interlace
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT",
           QByteArray(reinterpret_cast<const char*>(rows.data()), static_cast<qsizetype>(rows.size())));
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePictureFile(const QImage& picture, const QString& file) {
  if (picture.isNull() || !QDir().mkpath(QFileInfo(file).path())) return false;
  const QByteArray png = EncodePicture(picture);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves an earlier picture intact.
  QSaveFile out(file);
  return !png.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(png) == png.size() && out.commit();
}

}  // namespace quorvane::art
