#include "PictureFileReading.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstring>

#include "RegularFile.h"

namespace quorvane {

namespace {

// No picture of the program folder comes near this; a larger file is refused unread.
constexpr qint64 kMostStoredBytes = 64 * 1024 * 1024;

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
  QByteArray rows;
  rows.reserve(static_cast<qsizetype>(rowsBytes));
  for (qsizetype at = 2;;) {
    if (stream.size() - at < 5) return {};
    const unsigned char* block = deflated + at;
    const unsigned char header = block[0];
    // Anything but a stored block (final or not) needs inflating.
    if (header != 0 && header != 1) return {};
    const std::uint32_t length = block[1] | (std::uint32_t{block[2]} << 8);
    const std::uint32_t check = block[3] | (std::uint32_t{block[4]} << 8);
    if ((length ^ check) != 0xffff || length > static_cast<std::uint64_t>(stream.size() - at - 5)) return {};
    rows.append(reinterpret_cast<const char*>(block + 5), length);
    at += 5 + qsizetype{length};
    if (header == 1) break;
  }
  if (static_cast<std::uint64_t>(rows.size()) != rowsBytes) return {};

  const auto* in = reinterpret_cast<const unsigned char*>(rows.constData());
  for (std::uint64_t row = 0; row < height; ++row)
    if (in[row * rowBytes] != 0) return {};
  if (!alpha) {
    // The rows seen in place past their filter bytes, turned into the image by Qt's converter.
    return QImage(in + 1, static_cast<int>(width), static_cast<int>(height), static_cast<qsizetype>(rowBytes),
                  QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
  }
  // Qt's converter from rows with transparency gives some pixels otherwise than its PNG reader:
  // those rows are moved pixel by pixel.
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
  if (image.isNull()) return {};
  const int columns = image.width();
  for (int y = 0; y < image.height(); ++y, in += rowBytes) {
    const unsigned char* pixel = in + 1;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < columns; ++x, pixel += 4) line[x] = qRgba(pixel[0], pixel[1], pixel[2], pixel[3]);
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
