/*
 * Converts between Windows-1251 bytes and UTF-8 through Qt's coders, and finds by a round trip
 * which characters survive; pure ASCII is the same in both and skips the coders.
 */
#include "Windows1251.h"

#include <algorithm>

namespace quorvane {

namespace {
bool IsAscii(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
  // cast.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

Windows1251::Windows1251() : decoder_("windows-1251"), encoder_("windows-1251") {}

std::string Windows1251::ToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  const QString text = decoder_.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return text.toStdString();
}

std::string Windows1251::FromUtf8(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  const QByteArray bytes =
      encoder_.encode(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  return bytes.toStdString();
}

bool Windows1251::Holds(std::string_view text) {
  // A character without a byte becomes 0x1A on the way out and so comes back different.
  return ToUtf8(FromUtf8(text)) == text;
}

QString KeptInWindows1251(const QString& text) {
  Windows1251 codec;
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character beyond the first plane is a surrogate pair: taken or dropped whole.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    if (codec.Holds(character.toStdString())) kept += character;
    // Steps over the second half of a pair.
    i += length - 1;
  }
  return kept;
}

}  // namespace quorvane
