/*
 * Builds an uncompressed PNG by hand and saves it. WritePictureFile makes the folder, Encode
 * flattens the pixels into rows and wraps them as a zlib stream closed by Adler32, and PutChunk
 * frames each part with its length and Crc32. PNG and zlib numbers go high byte first through
 * PutBigEndian, but deflate's block lengths go low byte first.
 */
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <cstdint>

namespace quorvane::art {

namespace {

std::uint32_t Crc32(const QByteArray& bytes) {
  // Built once, on the first call; each entry holds eight bitwise steps, so the loop below can
  // take a whole byte at a time.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xffffffffu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

std::uint32_t Adler32(const QByteArray& bytes) {
  std::uint32_t a = 1, b = 0;
  for (const char byte : bytes) {
    // The cast matters where char is signed: byte 0xff must add 255, not -1. A single byte 97
    // leaves a and b both at 98.
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xff));
}

void PutChunk(QByteArray& out, const char* type, const QByteArray& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers type and data, while the length written before it counts the data alone.
  const QByteArray typed = QByteArray(type, 4) + data;
  out.append(typed);
  PutBigEndian(out, Crc32(typed));
}

// Rows without filters in stored (uncompressed) deflate blocks: reading them back is copying.
QByteArray Encode(const QImage& picture) {
  // Asked of the source picture, since the ARGB32 copy has an alpha channel in every case.
  const bool alpha = picture.hasAlphaChannel();
  const QImage rgba = picture.convertToFormat(QImage::Format_ARGB32);
  QByteArray rows;
  for (int y = 0; y < rgba.height(); ++y) {
    rows.append('\0');  // no filter
    const auto* line = reinterpret_cast<const QRgb*>(rgba.constScanLine(y));
    for (int x = 0; x < rgba.width(); ++x) {
      rows.append(static_cast<char>(qRed(line[x])));
      rows.append(static_cast<char>(qGreen(line[x])));
      rows.append(static_cast<char>(qBlue(line[x])));
      if (alpha) rows.append(static_cast<char>(qAlpha(line[x])));
    }
  }
  QByteArray deflated("\x78\x01", 2);
  constexpr qsizetype kMostStored = 65535;
  // A stored block holds at most 65535 bytes, as its length has 16 bits. 70000 bytes become blocks
  // of 65535 and 4465, and only the second carries the final flag 1. The test for zero gives even
  // empty rows one final block.
  for (qsizetype at = 0; at < rows.size() || at == 0; at += kMostStored) {
    const auto length = static_cast<std::uint16_t>(std::min(kMostStored, rows.size() - at));
    deflated.append(static_cast<char>(at + length >= rows.size() ? 1 : 0));
    deflated.append(static_cast<char>(length & 0xff));
    deflated.append(static_cast<char>(length >> 8));
    // The length is repeated with its bits inverted, as deflate requires of stored blocks.
    deflated.append(static_cast<char>(~length & 0xff));
    deflated.append(static_cast<char>((~length >> 8) & 0xff));
    deflated.append(rows.mid(at, length));
  }
  PutBigEndian(deflated, Adler32(rows));

  QByteArray header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.width()));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.height()));
  header.append(QByteArray::fromRawData("\x08", 1));  // bits per channel
  header.append(alpha ? '\x06' : '\x02');             // RGBA or RGB
  header.append(QByteArray("\0\0\0", 3));             // deflate, standard filters, no interlace
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", deflated);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

bool WritePictureFile(const QImage& picture, const QString& file) {
  // A null picture is refused before any folder is made.
  if (picture.isNull() || !QDir().mkpath(QFileInfo(file).path())) return false;
  // QSaveFile replaces the target only on commit, so a failed write leaves an earlier picture in
  // place.
  QSaveFile out(file);
  return out.open(QIODevice::WriteOnly) && out.write(Encode(picture)) >= 0 && out.commit();
}

}  // namespace quorvane::art
