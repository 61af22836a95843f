/*
 * Converts names between the file's bytes and UTF-8, passing pure ASCII through unchanged because
 * both encodings share those bytes.
 */
#include "Windows1251.h"

#include <algorithm>

namespace quorvane {

namespace {
// The cast matters where char is signed: byte 0xC0 would otherwise be negative and pass as ASCII.
bool IsAscii(std::string_view text) {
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

}  // namespace quorvane
