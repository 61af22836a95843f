#include "PictureFileReading.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "RegularFile.h"

namespace quorvane {

namespace {

// No picture of the program folder comes near this; a larger file is refused unread.
constexpr qint64 kMostStoredBytes = 64 * 1024 * 1024;
// Rows converted at a time: small enough that the buffers come from memory the heap reuses.
constexpr std::uint64_t kBatchBytes = 48 * 1024;

std::uint32_t BigEndian(const char* at) {
  const auto* b = reinterpret_cast<const unsigned char*>(at);
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

// The rows of a PNG whose only chunks are IHDR, IDAT and IEND, 8-bit RGB or RGBA without
// interlace, its deflate stream made of stored blocks and every row unfiltered. Checksums are
// not verified: what a damaged file gives is still an image of the declared size. A null image
// for anything else.
QImage ReadStored(const QByteArray& bytes) {
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  if (size < 8 || std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) != 0) return {};
  std::uint32_t width = 0, height = 0;
  bool alpha = false;
  QByteArray stream;
  bool ended = false;
  for (qsizetype at = 8; !ended;) {
    if (size - at < 12) return {};
    const std::uint32_t length = BigEndian(data + at);
    if (length > static_cast<std::uint64_t>(size - at - 12)) return {};
    const char* type = data + at + 4;
    const char* body = data + at + 8;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (at != 8 || length != 13) return {};
      width = BigEndian(body);
      height = BigEndian(body + 4);
      if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0)
        return {};
      alpha = body[9] == 6;
    } else if (std::memcmp(type, "IDAT", 4) == 0 && width != 0) {
      // The generator writes one rows chunk: it is read in place.
      if (stream.isNull())
        stream = QByteArray::fromRawData(body, length);
      else
        stream.append(body, length);
    } else if (std::memcmp(type, "IEND", 4) == 0 && width != 0) {
      ended = true;
    } else {
      return {};
    }
    at += 12 + qsizetype{length};
  }
  const int channels = alpha ? 4 : 3;
  const std::uint64_t rowBytes = 1 + std::uint64_t{width} * channels;
  const std::uint64_t rowsBytes = rowBytes * height;
  if (width == 0 || height == 0 || width > 0x7fff || height > 0x7fff ||
      rowsBytes > static_cast<std::uint64_t>(stream.size()))
    return {};
  const auto* deflated = reinterpret_cast<const unsigned char*>(stream.constData());
  // The zlib header: deflate, no preset dictionary.
  if (stream.size() < 2 || (deflated[0] & 0x0f) != 8 || (deflated[1] & 0x20) != 0) return {};
  // The stored blocks' contents, read in place.
  std::vector<std::pair<const unsigned char*, std::uint32_t>> blocks;
  std::uint64_t stored = 0;
  for (qsizetype at = 2;;) {
    if (stream.size() - at < 5) return {};
    const unsigned char* block = deflated + at;
    const unsigned char header = block[0];
    // Anything but a stored block (final or not) needs inflating.
    if (header != 0 && header != 1) return {};
    const std::uint32_t length = block[1] | (std::uint32_t{block[2]} << 8);
    const std::uint32_t check = block[3] | (std::uint32_t{block[4]} << 8);
    if ((length ^ check) != 0xffff || length > static_cast<std::uint64_t>(stream.size() - at - 5)) return {};
    blocks.emplace_back(block + 5, length);
    stored += length;
    at += 5 + qsizetype{length};
    if (header == 1) break;
  }
  if (stored != rowsBytes) return {};

  QImage image(static_cast<int>(width), static_cast<int>(height),
               alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return {};
  // The rows go through a small buffer a few at a time, straight into the image: gathering them
  // whole would write (and fault in) a second picture's worth of fresh memory.
  const int batchRows =
      static_cast<int>(std::clamp<std::uint64_t>(kBatchBytes / rowBytes, 1, std::uint64_t{height}));
  const auto batch =
      std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(batchRows * rowBytes));
  std::size_t block = 0;
  std::uint32_t used = 0;
  const int columns = image.width();
  for (int y = 0; y < image.height(); y += batchRows) {
    const int rowsNow = std::min(batchRows, image.height() - y);
    const std::size_t batchBytes = static_cast<std::size_t>(rowsNow * rowBytes);
    for (std::size_t copied = 0; copied < batchBytes;) {
      if (used == blocks[block].second) {
        ++block;
        used = 0;
        continue;
      }
      const std::size_t take = std::min<std::size_t>(batchBytes - copied, blocks[block].second - used);
      std::memcpy(batch.get() + copied, blocks[block].first + used, take);
      copied += take;
      used += static_cast<std::uint32_t>(take);
    }
    const unsigned char* in = batch.get();
    for (int row = 0; row < rowsNow; ++row)
      if (in[row * rowBytes] != 0) return {};
    if (!alpha) {
      // The batch's rows past their filter bytes, turned into pixels by Qt's converter.
      const QImage converted =
          QImage(in + 1, columns, rowsNow, static_cast<qsizetype>(rowBytes), QImage::Format_RGB888)
              .convertToFormat(QImage::Format_RGB32);
      if (converted.isNull()) return {};
      for (int row = 0; row < rowsNow; ++row)
        std::memcpy(image.scanLine(y + row), converted.constScanLine(row),
                    static_cast<std::size_t>(columns) * 4);
      continue;
    }
    // Qt's converter from rows with transparency gives some pixels otherwise than its PNG reader:
    // those rows are moved pixel by pixel.
    for (int row = 0; row < rowsNow; ++row, in += rowBytes) {
      const unsigned char* pixel = in + 1;
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y + row));
      for (int x = 0; x < columns; ++x, pixel += 4) line[x] = qRgba(pixel[0], pixel[1], pixel[2], pixel[3]);
    }
  }
  return image;
}

}  // namespace

QImage ReadPictureFile(const QString& file) {
  QFile in;
  if (OpenRegularFile(in, file, kMostStoredBytes) != RegularFileOpen::Opened) return {};
  // Mapped rather than read into memory: a copy fewer.
  const uchar* mapped = in.size() > 0 ? in.map(0, in.size()) : nullptr;
  QByteArray bytes =
      mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), in.size()) : in.readAll();
  if (QImage stored = ReadStored(bytes); !stored.isNull()) return stored;
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "png");
  // Told the format, the reader neither loads nor asks every image plug-in of the system.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace quorvane
