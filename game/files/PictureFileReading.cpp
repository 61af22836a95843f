#include "PictureFileReading.h"

#include <libdeflate.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "RegularFile.h"

namespace quorvane {

namespace {

// No picture of the program folder comes near this; a larger file is refused unread.
constexpr qint64 kMostStoredBytes = 64 * 1024 * 1024;

std::uint32_t BigEndian(const char* at) {
  const auto* b = reinterpret_cast<const unsigned char*>(at);
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

// Undoes PNG's filter on one row in place, against the row above (null for the first row). The
// pixel's byte count is a constant, so that the loops run without a stride to look up.
template <int kStep>
bool Unfilter(unsigned char type, unsigned char* row, const unsigned char* above, std::size_t length) {
  constexpr std::size_t s = kStep;
  switch (type) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = s; i < length; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - s]);
      return true;
    case 2:
      if (above)
        for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<unsigned char>(row[i] + above[i]);
      return true;
    case 3:
      if (!above) {
        for (std::size_t i = s; i < length; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - s] / 2);
        return true;
      }
      for (std::size_t i = 0; i < s; ++i) row[i] = static_cast<unsigned char>(row[i] + above[i] / 2);
      for (std::size_t i = s; i < length; ++i)
        row[i] = static_cast<unsigned char>(row[i] + (row[i - s] + above[i]) / 2);
      return true;
    case 4:
      // Without a row above, Paeth predicts from the left alone.
      if (!above) return Unfilter<kStep>(1, row, above, length);
      for (std::size_t i = 0; i < s; ++i) row[i] = static_cast<unsigned char>(row[i] + above[i]);
      for (std::size_t i = s; i < length; ++i) {
        const int left = row[i - s], up = above[i], upLeft = above[i - s];
        const int pa = std::abs(up - upLeft), pb = std::abs(left - upLeft),
                  pc = std::abs(left + up - 2 * upLeft);
        const int predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
        row[i] = static_cast<unsigned char>(row[i] + predicted);
      }
      return true;
    default:
      return false;
  }
}

// A PNG whose critical chunks are IHDR, IDAT and IEND, 8-bit RGB or RGBA without interlace: its rows
// inflated by libdeflate (which also checks the stream's own checksum) and unfiltered here. Chunk
// checksums are not verified. A null image for anything else, which Qt's reader then reads.
QImage ReadPlain(const QByteArray& bytes) {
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
    } else if ((type[0] & 0x20) != 0 && width != 0) {
      // An ancillary chunk (resolution, text): nothing the pixels depend on.
    } else {
      return {};
    }
    at += 12 + qsizetype{length};
  }
  const int channels = alpha ? 4 : 3;
  const std::uint64_t rowBytes = 1 + std::uint64_t{width} * channels;
  const std::uint64_t rowsBytes = rowBytes * height;
  if (width == 0 || height == 0 || width > 0x7fff || height > 0x7fff) return {};

  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) return {};
  const int columns = static_cast<int>(width);
  QImage image(columns, static_cast<int>(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) return {};
  // RGB rows fit in the image's own memory: they are inflated into its end and turned into pixels
  // from its start, each pixel written no further than the bytes still to be read. A second
  // buffer would cost as many fresh pages again. Rows with transparency are longer than the
  // image's and get a buffer of their own.
  const auto imageBytes = static_cast<std::uint64_t>(image.sizeInBytes());
  std::unique_ptr<unsigned char[]> own;
  unsigned char* rows = nullptr;
  if (!alpha && imageBytes >= rowsBytes && image.bytesPerLine() == columns * 4) {
    rows = image.bits() + (imageBytes - rowsBytes);
  } else {
    own = std::make_unique_for_overwrite<unsigned char[]>(static_cast<std::size_t>(rowsBytes));
    rows = own.get();
  }
  // Exactly the rows' bytes, or the file is not what its header says.
  if (libdeflate_zlib_decompress(inflater.get(), stream.constData(), static_cast<std::size_t>(stream.size()),
                                 rows, static_cast<std::size_t>(rowsBytes), nullptr) != LIBDEFLATE_SUCCESS)
    return {};
  const std::size_t rowLength = static_cast<std::size_t>(rowBytes) - 1;
  for (std::uint32_t y = 0; y < height; ++y) {
    unsigned char* row = rows + y * rowBytes;
    const unsigned char* above = y > 0 ? row + 1 - rowBytes : nullptr;
    if (!(alpha ? Unfilter<4>(row[0], row + 1, above, rowLength)
                : Unfilter<3>(row[0], row + 1, above, rowLength)))
      return {};
  }
  for (int y = 0; y < image.height(); ++y) {
    const unsigned char* pixel = rows + y * rowBytes + 1;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (alpha) {
      for (int x = 0; x < columns; ++x, pixel += 4) line[x] = qRgba(pixel[0], pixel[1], pixel[2], pixel[3]);
    } else {
      for (int x = 0; x < columns; ++x, pixel += 3) line[x] = qRgb(pixel[0], pixel[1], pixel[2]);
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
  if (QImage plain = ReadPlain(bytes); !plain.isNull()) return plain;
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "png");
  // Told the format, the reader neither loads nor asks every image plug-in of the system.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace quorvane
